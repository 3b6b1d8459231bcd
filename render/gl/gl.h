#pragma once
// The one way into OpenGL: libepoxy resolves the functions of whatever context is current.
// Only render/ includes this.
#include <epoxy/gl.h>
