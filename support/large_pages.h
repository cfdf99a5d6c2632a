// Opening a large drawing touches hundreds of megabytes of fresh memory. Mapped in pages of 2 MB
// instead of 4 KB, it costs the kernel a five-hundredth of the faults, which were a third of the
// time of opening it. The C library takes that choice only from the environment that the program
// starts with, so a program that wants it starts itself once more.

#pragma once

namespace support {

// Call first in main(). Unless the environment already says how the C library's allocator uses
// large pages (the user's word goes), or the system gives none, runs the program again with
// `argv` and the allocator asking for them; when that cannot be done, returns and the program
// goes on as it is.
void StartWithLargePages(char** argv);

}  // namespace support
