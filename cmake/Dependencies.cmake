# The libraries we call. Their Debian packages are listed in tools/packages.txt.

# Nothing links Svg: it stands for the image plugin that draws the icons.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network OpenGL Svg)
find_package(SQLite3 REQUIRED)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LZO REQUIRED IMPORTED_TARGET lzo2)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)

# Debian's own interpreter, which sees the python3-* packages.
find_program(PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
