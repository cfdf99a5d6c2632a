# How a folder becomes a target.

# Two precompiled headers serve the whole tree: `core` has no widgets, `widgets` has.
set(CORE_HEADERS <algorithm> <array> <cmath> <functional> <map> <memory> <numbers> <optional>
    <set> <span> <stdexcept> <string> <unordered_map> <unordered_set> <variant> <vector>
    <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QObject> <QSet> <QString> <QStringList>)
set(WIDGET_HEADERS <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog>
    <QDialogButtonBox> <QFormLayout> <QGroupBox> <QHeaderView> <QLabel> <QLineEdit> <QMenu>
    <QPainter> <QPushButton> <QRadioButton> <QTreeWidget>)

function(add_precompiled_header name libraries)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/${name}.cpp CONTENT "// Compiled for its header.\n")
    add_library(pch_${name} OBJECT ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
    target_link_libraries(pch_${name} PRIVATE ${libraries})
    target_precompile_headers(pch_${name} PRIVATE ${ARGN})
endfunction()

add_precompiled_header(core Qt6::Core ${CORE_HEADERS})
add_precompiled_header(widgets Qt6::Widgets ${CORE_HEADERS} ${WIDGET_HEADERS})
add_precompiled_header(tests "Qt6::Widgets;GTest::gmock" ${CORE_HEADERS} ${WIDGET_HEADERS}
    <gtest/gtest.h> <gmock/gmock.h>)

function(link_once from to)
    if(NOT IS_SYMLINK ${to})
        file(CREATE_LINK ${from} ${to} SYMBOLIC)
    endif()
endfunction()

# The subfolders of the current folder that are targets of their own: those with a CMakeLists.txt.
function(own_target_folders result)
    file(GLOB lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    list(TRANSFORM lists REPLACE "/CMakeLists.txt$" "")
    set(${result} ${lists} PARENT_SCOPE)
endfunction()

# Lets `target`, and whatever links it, include the current folder by its path from the root.
# The root itself is on no include path, so including what one does not link fails to compile.
# A subfolder `internal` is seen by the target's own sources alone, and a subfolder that is a
# target of its own only by what links that one.
function(export_headers target)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(link ${CMAKE_BINARY_DIR}/include/${target}/${folder})
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    target_include_directories(${target} PUBLIC ${CMAKE_BINARY_DIR}/include/${target})
    own_target_folders(apart)
    if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/internal AND NOT apart)
        link_once(${CMAKE_CURRENT_SOURCE_DIR} ${link})
        return()
    endif()
    # Every entry but `internal` and the folders apart is linked on its own.
    if(IS_SYMLINK ${link})
        file(REMOVE ${link})
    endif()
    file(MAKE_DIRECTORY ${link})
    file(GLOB entries RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(REMOVE_ITEM entries internal ${apart})
    foreach(entry ${entries})
        link_once(${CMAKE_CURRENT_SOURCE_DIR}/${entry} ${link}/${entry})
    endforeach()
    if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/internal)
        return()
    endif()
    set(inside ${CMAKE_BINARY_DIR}/internal/${target})
    file(MAKE_DIRECTORY ${inside}/${folder})
    link_once(${CMAKE_CURRENT_SOURCE_DIR}/internal ${inside}/${folder}/internal)
    target_include_directories(${target} PRIVATE ${inside})
endfunction()

# add_folder_library(name [PCH core|widgets] [MOC] [FLAT] [EXCLUDE files...]
#                    [LINKS public...] [PRIVATE_LINKS private...])
# Makes a shared library in the product folder from all sources below the current folder, or with
# FLAT from those of the current folder alone. A subfolder with a CMakeLists.txt of its own is a
# target of its own, and left out.
function(add_folder_library name)
    cmake_parse_arguments(ARG "MOC;FLAT" "PCH" "EXCLUDE;LINKS;PRIVATE_LINKS" ${ARGN})
    set(glob GLOB_RECURSE)
    if(ARG_FLAT)
        set(glob GLOB)
    endif()
    file(${glob} sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h *.qrc)
    list(REMOVE_ITEM sources "" ${ARG_EXCLUDE})
    own_target_folders(apart)
    foreach(folder ${apart})
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    add_library(${name} SHARED ${sources} ${CMAKE_BINARY_DIR}/pch/core.cpp)
    export_headers(${name})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
    # Every user of a precompiled header must see the macros that it was compiled with.
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "" LIBRARY_OUTPUT_DIRECTORY ${APP_DIR}
        AUTOMOC ${ARG_MOC} AUTORCC ${ARG_MOC})
    if(ARG_MOC)
        # moc looks for new headers only when a CMake file of the folder has changed.
        file(CONFIGURE OUTPUT sources.cmake CONTENT "# ${sources}\n")
        include(${CMAKE_CURRENT_BINARY_DIR}/sources.cmake)
    endif()
    if(ARG_PCH)
        target_precompile_headers(${name} REUSE_FROM pch_${ARG_PCH})
    endif()
endfunction()

# add_folder_program(name PCH core|widgets|tests OUTPUT folder [NEEDS targets...] LINKS libraries...)
# Makes one program, in the build folder's OUTPUT, from the sources of the current folder. NEEDS
# names what the program loads at run time.
function(add_folder_program name)
    cmake_parse_arguments(ARG "" "PCH;OUTPUT" "LINKS;NEEDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    add_executable(${name} ${sources})
    export_headers(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_precompile_headers(${name} REUSE_FROM pch_${ARG_PCH})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${ARG_OUTPUT})
    if(ARG_NEEDS)
        add_dependencies(${name} ${ARG_NEEDS})
    endif()
endfunction()

# add_module(name file [libraries...]): a plug-in that the host loads, such as "Kelvaro18.arx", from
# the sources of the module's own folder: its entry point and what ties its folders together. The
# folders below are libraries of their own, which it links.
function(add_module name file)
    add_folder_library(${name} PCH widgets MOC FLAT LINKS common Qt6::Widgets ${ARGN})
    set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${file} SUFFIX .arx)
    # Both modules define the same entry points; each must call its own.
    target_link_options(${name} PRIVATE LINKER:-Bsymbolic-functions)
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(add_all_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
