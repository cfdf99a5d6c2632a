// Stowbay's button on the maker's toolbar. The toolbar is a module of its own, which need not be
// installed, so its functions are looked up by name.

#pragma once

// Adds the button if there is a toolbar. Answers 1.
extern "C" int PelmoraSetupToolbar();

namespace stowbay {

void RemoveToolbarButton();

}  // namespace stowbay
