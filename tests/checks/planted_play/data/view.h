/*
 * Declares View, a struct whose only member points to a BITMAP.
 */
#pragma once

struct View {
    BITMAP* picture;
};
