/*
 * Loads pictures by their resolved paths, and frees them with the pointer cleared.
 */
#include "resources/picture.h"

#include "common/paths.h"

BITMAP* loadPicture(const std::string& name) { return load_bitmap(pomrel::resolvePath(name).c_str(), nullptr); }

void destroyPicture(BITMAP*& picture)
{
    if (picture)
        destroy_bitmap(picture);
    picture = nullptr;
}
