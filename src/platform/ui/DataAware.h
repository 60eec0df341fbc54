#pragma once

namespace ov {

// A widget bound to a dataset field carries the field's name in this dynamic property; the
// form-wide helpers treat such widgets as the data-aware controls.
inline constexpr char kDataFieldProperty[] = "dataField";
// Set (true) on a form's record navigator.
inline constexpr char kDataNavigatorProperty[] = "dataNavigator";

}  // namespace ov
