#pragma once
// How text sits in the space given to it: captions of panels, values of
// fields.
namespace fw {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

} // namespace fw
