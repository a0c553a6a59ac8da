#pragma once
// Writing a component, with the components inside it, as a text form:
//
//   object Panel1: TnvFieldPane
//     BorderWidth = 6
//     Font.Style = [fsBold]
//     FieldSpecs = <
//       item
//         FieldName = 'Code'
//       end>
//     object Label1: TLabel
//       Caption = 'x'
//     end
//   end
//
// Each component writes its published properties in the order of its class's
// table, leaving out what is not stored and what equals its stored default.
#include <string>

namespace fw {

class TComponent;

// The text form of `root` and of the components its GetChildren names, nested.
// `csWriting` marks each component while it is written.
std::string WriteComponentText(const TComponent& root);

} // namespace fw
