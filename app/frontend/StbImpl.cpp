// The stb libraries' implementations, compiled once here (without our warnings:
// they are third-party code) so the browser build needs no prebuilt stb.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
// The real rectangle packer, not stb_truetype's stand-in of the same names: Dear
// ImGui packs its font atlas with these symbols too.
#define STB_RECT_PACK_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_rect_pack.h>
#include <stb_truetype.h>
