#pragma once

// A colour as the theme stores it: blue, green, red, then a fourth byte that carries alpha (255 opaque,
// 0 paints nothing) where a colour has one and is otherwise copied along unread.
struct tagwxRGBQUAD
{
    unsigned char blue;
    unsigned char green;
    unsigned char red;
    unsigned char alpha;
};
