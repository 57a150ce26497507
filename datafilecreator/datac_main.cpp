// Converts one data source text into a data file at build time, the same way
// the data-file creator's window does, without a window.
#include "common/datafile_creation.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: pomrel_datac <source.txt> <dest>\n");
        return 2;
    }
    switch (pomrel::createDataFile(argv[1], argv[2]).outcome) {
    case pomrel::DataFileOutcome::Created:
        return 0;
    case pomrel::DataFileOutcome::SourceNotOpened:
        std::fprintf(stderr, "pomrel_datac: Couldn't open %s!\n", argv[1]);
        return 1;
    case pomrel::DataFileOutcome::DestinationNotWritten:
        std::fprintf(stderr, "pomrel_datac: Couldn't write %s!\n", argv[2]);
        return 1;
    case pomrel::DataFileOutcome::DestinationIsSource:
        std::fprintf(stderr, "pomrel_datac: Couldn't write %s! It is the source file.\n", argv[2]);
        return 1;
    }
    return 1;
}
