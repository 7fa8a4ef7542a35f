// Build-time tool: turns a gzipped PSF1 console font of 256 glyphs, 8 x 8, into
// the C++ table the drawing code uses. Usage: psf2cpp font.psf.gz out.cpp
#include <zlib.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: psf2cpp font.psf.gz out.cpp\n");
    return 2;
  }
  gzFile in = gzopen(argv[1], "rb");
  if (!in) {
    std::fprintf(stderr, "psf2cpp: cannot open %s (Debian package console-data)\n", argv[1]);
    return 1;
  }
  std::vector<unsigned char> data;
  unsigned char buf[4096];
  int n = 0;
  while ((n = gzread(in, buf, sizeof buf)) > 0) data.insert(data.end(), buf, buf + n);
  gzclose(in);
  // PSF1: magic 36 04, mode, bytes per glyph; then the glyphs.
  if (n < 0 || data.size() < 4 || data[0] != 0x36 || data[1] != 0x04 || data[3] != 8 ||
      data.size() < 4 + 256 * 8) {
    std::fprintf(stderr, "psf2cpp: %s is not an 8 x 8 PSF1 font of 256 glyphs\n", argv[1]);
    return 1;
  }
  FILE* out = std::fopen(argv[2], "w");
  if (!out) {
    std::fprintf(stderr, "psf2cpp: cannot write %s\n", argv[2]);
    return 1;
  }
  std::fprintf(out, "// Generated from %s at build time; never committed.\n", argv[1]);
  std::fprintf(out, "#include <cstdint>\nextern const std::uint8_t plat_font_table[256][8];\n");
  std::fprintf(out, "const std::uint8_t plat_font_table[256][8] = {\n");
  for (int g = 0; g < 256; ++g) {
    std::fprintf(out, "    {");
    for (int r = 0; r < 8; ++r) std::fprintf(out, "0x%02X%s", data[4 + g * 8 + r], r < 7 ? ", " : "");
    std::fprintf(out, "},\n");
  }
  std::fprintf(out, "};\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
