#include "calc/generalinput.h"

namespace calc {

bool isWindowCase(const GeneralInput &input)
{
    return input.divisions == 16 && input.offsetX == 0 && input.offsetY == 0 && input.seam == Seam::L2Middle
        && input.pieces == 1 && !input.exact;
}

} // namespace calc
