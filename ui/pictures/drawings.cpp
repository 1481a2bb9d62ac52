/*
 * Hands out the fixed drawings from function statics: the first call builds all three, whichever
 * is asked for, and the references stay valid until the program ends.
 */
#include "ui/pictures/drawings.h"

namespace pictures {

const LineDrawing &lineDrawing(Drawing drawing)
{
    static const LineDrawing transition = transitionDrawing();
    static const LineDrawing type1 = developmentType1Drawing();
    static const LineDrawing type2 = developmentType2Drawing();
    switch (drawing) {
    case Drawing::Transition:
        return transition;
    case Drawing::DevelopmentType1:
        return type1;
    case Drawing::DevelopmentType2:
        break;
    }
    return type2;
}

} // namespace pictures
