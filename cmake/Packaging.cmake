# The Debian package of the installed layout: `cpack -G DEB` in the build
# folder gives sonette_<version>_<arch>.deb for `apt install ./sonette_….deb`.
#
# The shared libraries the programs link come from dpkg-shlibdeps. libmpv is
# opened at run time, Qt's platform plugins are plugins and the Chinese font
# is read through fontconfig, so those three are declared by name.

get_target_property(sonette_version Sonette SONETTE_VERSION)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sonette)
set(CPACK_PACKAGE_VERSION ${sonette_version})
set(CPACK_PACKAGE_VENDOR "Sonette developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tiny audio player that plays lists of music in a loop")
set(CPACK_PACKAGE_DESCRIPTION "Sonette is a translucent strip of buttons that stays on top of other
windows and plays plain-text playlists in a loop, costing next to nothing
while it plays. Setwright, its playlist editor, comes with it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Sonette developers <sonette-author@sonette.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libmpv2, qt6-qpa-plugins, fonts-noto-cjk | fonts-wqy-zenhei")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")

include(CPack)
