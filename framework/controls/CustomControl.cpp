/*
 * Registers the class information of TCustomControl and TGraphicControl.
 */
#include "framework/controls/CustomControl.h"

#include "framework/core/ClassInfo.h"

namespace fw {

FW_DEFINE_CLASS(TCustomControl)
FW_DEFINE_CLASS(TGraphicControl)

} // namespace fw
