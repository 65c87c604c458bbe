# The Debian package, built by CPack from an installed tree under /usr:
#   cpack -G DEB --config <build>/CPackConfig.cmake    (scripts/package.sh does the whole build)
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "norvan-video-downloader")
set(CPACK_PACKAGE_VENDOR "Norvan")
set(CPACK_PACKAGE_CONTACT "${NORVAN_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "download online videos, their audio and subtitles")
set(CPACK_PACKAGE_DESCRIPTION
  "A desktop program that downloads online videos, their audio, subtitles and
preview images by driving the download engine yt-dlp and ffmpeg. Videos are
added by link, from the clipboard, by drag and drop, in batches or as whole
playlists and channels; every video gets its own format, subtitle and
conversion choice, several downloads run in parallel, and video lists are
saved to and opened from export files (.nvf).")
# Stripped programs; the debug information stays in the build folder.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "video")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${NORVAN_WEBSITE}/product/detail/1/norvan-video-downloader")
set(CPACK_DEBIAN_COMPRESSION_TYPE "xz")
# The linked libraries' packages come from dpkg-shlibdeps. What the program only loads at run time
# is named here: libcurl.so.4 at the first transfer (never linked), the WebP reader of the previews
# (a Qt image-format plugin), and the engines it runs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4, qt6-image-formats-plugins, yt-dlp, ffmpeg")
# Qt's own catalogues (qtbase_*.qm), for the texts of Qt's dialogs and buttons beside the program's
# own translations, which the program carries in itself; without them those texts stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The desktop, menu, mime and icon databases are refreshed by the dpkg triggers of
# desktop-file-utils, shared-mime-info and hicolor-icon-theme: no maintainer scripts.

include(CPack)
