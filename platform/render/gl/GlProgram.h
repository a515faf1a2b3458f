#pragma once
#include <epoxy/gl.h>

#include <string>

namespace platform {

// A shader program from vertex and fragment source; 0 and error when it does not compile or link.
GLuint LinkGlProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

}  // namespace platform
