#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace brimwald {

template <auto free>
struct FreeWith {
  void operator()(auto* pointer) const { free(pointer); }
};

template <class T, auto free>
using Owned = std::unique_ptr<T, FreeWith<free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// Hands on what SDL has made, or throws with its reason.
template <class T>
T* must(T* made, const std::string& what) {
  if (made == nullptr) throw std::runtime_error(what + ": " + SDL_GetError());
  return made;
}

}  // namespace brimwald
