/*
 * Ties the name "album" to a factory that makes the screen.
 */
#include "album/register.h"

#include "album/album.h"
#include "shell/screens.h"

namespace bc {
void registerAlbum() {
    Screens::registerScreen("album", [] { return std::static_pointer_cast<Clip>(make<AlbumScreen>()); });
}
} // namespace bc
