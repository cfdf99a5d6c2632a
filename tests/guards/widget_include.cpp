// The model's folders build without Qt Widgets, so that no dialog creeps into them: built with what
// one of them sees, this file must not find the header that REFUSED names, a widget's or that of a
// dialog in the folder above.

#include REFUSED
