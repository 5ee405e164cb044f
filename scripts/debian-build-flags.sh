# Sourced before a build's first configure: the compiler and linker flags
# that Debian gives its packages, with all the hardening it offers. The
# Debian package is built with them, and so is the test build it is made
# from in ./test.sh.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
