// Makes the next save fail at a chosen point, for tests of what a failed save
// leaves behind. Linked into a test (or preloaded into a program), the
// library stands in for the system calls that a save makes.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The points at which a save can fail.
enum WriteFaultPoint {
    WRITE_FAULT_NONE,
    // Creating a file fails as on a full disk (ENOSPC).
    WRITE_FAULT_CREATE,
    // Creating a file is refused as in a folder without write permission (EACCES).
    WRITE_FAULT_FOLDER_REFUSES,
    // The first write stores half of its bytes, every later one fails with ENOSPC.
    WRITE_FAULT_MID_FILE,
    // Flushing the file to the disk fails (EIO).
    WRITE_FAULT_FLUSH,
    // The rename that puts the new file in place fails (EIO).
    WRITE_FAULT_RENAME,
    // The folder refuses new names, as above, so the file is written in
    // place; the first write into it stores half of its bytes and the next
    // one fails once: with ENOSPC (a full disk, whose room the file already
    // held stays usable) or with EIO. Later writes go through.
    WRITE_FAULT_IN_PLACE_NO_SPACE,
    WRITE_FAULT_IN_PLACE_IO,
};

// Arms the fault for files whose path contains `pathPart` (any file when it
// is empty); WRITE_FAULT_NONE disarms. Programs run with the library
// preloaded read "POMREL_WRITE_FAULT=<point number>:<path part>" instead.
void armWriteFault(enum WriteFaultPoint point, const char* pathPart);

#ifdef __cplusplus
}
#endif
