// The failure points every save is tested against, for tables of cases.
#pragma once

#include "write_faults.h"

#include <sys/stat.h>

#include <string>

struct SaveFailure {
    const char* name;
    WriteFaultPoint point;
};

// A full disk at the file's creation or in the middle of its bytes, a failed
// flush, a failed rename; a file the user made read-only; and, in a folder
// that refuses new names (where the file is written in place), a full disk
// or an I/O error in the middle of its bytes.
inline constexpr SaveFailure kSaveFailures[] = {
    {"create", WRITE_FAULT_CREATE},
    {"mid-file", WRITE_FAULT_MID_FILE},
    {"flush", WRITE_FAULT_FLUSH},
    {"rename", WRITE_FAULT_RENAME},
    {"read-only", WRITE_FAULT_NONE},
    {"in-place mid-file full disk", WRITE_FAULT_IN_PLACE_NO_SPACE},
    {"in-place mid-file I/O error", WRITE_FAULT_IN_PLACE_IO},
};

// Arms one failure for saves of the file `path` names, under whatever path a
// program opens it, for as long as it lives; the read-only case takes the
// write permissions off the existing file instead.
class SaveFailing {
public:
    SaveFailing(const SaveFailure& failure, const std::string& path) : path_(path)
    {
        if (failure.point == WRITE_FAULT_NONE)
            ::chmod(path.c_str(), 0444);
        armWriteFault(failure.point, path.substr(path.find_last_of('/') + 1).c_str());
    }
    ~SaveFailing()
    {
        armWriteFault(WRITE_FAULT_NONE, "");
        ::chmod(path_.c_str(), 0644);
    }
    SaveFailing(const SaveFailing&) = delete;
    SaveFailing& operator=(const SaveFailing&) = delete;

private:
    std::string path_;
};
