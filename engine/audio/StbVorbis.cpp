// stb_vorbis's implementation, compiled once here (without our warnings: it is
// third-party code) so both builds decode the game's Ogg sounds the same way.
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>
