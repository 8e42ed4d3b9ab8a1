// SVG pictures: read as a drawing from a file named .svg, drawn on the screen and on paper.
#include "FuzzProgram.h"

#include "platform/draw/Picture.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TPicture picture = TPicture::FromBytes(InputBytes(data, size), "input.svg");
  if (!picture.IsNull()) DrawPicture(picture);
  return 0;
}
