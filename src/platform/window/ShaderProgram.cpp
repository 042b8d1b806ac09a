/*
 * Compiles a vertex and a fragment stage, links them, and wraps the GL program in an object that
 * deletes it. Failures at any stage go through one reporting path, and the GL objects made so far
 * are deleted before build() returns null. Afterwards use() must make the program current before
 * set() is called, because the glUniform calls write to whichever program is current, while the
 * locations come from this one. Each name is looked up in GL once and then served from the map.
 */
#include "platform/window/ShaderProgram.h"

#include <vector>

#include <GL/glcorearb.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/Log.h"

namespace ta {

namespace {
// Shaders and programs have separate query functions, and the flag chooses between them.
std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL may report a length of 0 when there is no log. One zero byte is kept even then, so
    // text.data() is a valid empty string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (program) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

// Returns 0 on failure with the reason in log. The log has to be read before the shader is
// deleted.
GLuint compile(GLenum stage, const char* source, std::string& log) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        log = infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
} // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::build(const std::string& name, const char* vertexSource,
                                                    const char* fragmentSource, std::string* error) {
    std::string log;
    // Captures log by reference, so it reports whatever the failing step stored last; log must be
    // filled before the call. The returned nullptr becomes build()'s own result.
    auto report = [&](const std::string& what) {
        const std::string message = "shader " + name + ": " + what + ": " + log;
        Log::warn("render", "{}", message);
        if (error) *error = message;
        return nullptr;
    };
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, log);
    if (!vs) return report("vertex stage does not compile");
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fs) {
        glDeleteShader(vs);
        return report("fragment stage does not compile");
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);  // flagged; freed with the program
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        // Same order as in compile(): deleting the program first would lose its log.
        log = infoLog(program, true);
        glDeleteProgram(program);
        return report("does not link");
    }
    std::unique_ptr<ShaderProgram> p(new ShaderProgram());
    p->program_ = program;
    return p;
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

void ShaderProgram::use() const { glUseProgram(program_); }

int ShaderProgram::uniform(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    const int location = glGetUniformLocation(program_, name);
    // A result of -1 is stored too, so a uniform that the linker dropped is not asked for again on
    // later calls.
    locations_.emplace(name, location);
    return location;
}

void ShaderProgram::set(const char* name, int value) { glUniform1i(uniform(name), value); }
void ShaderProgram::set(const char* name, float value) { glUniform1f(uniform(name), value); }
void ShaderProgram::set(const char* name, const glm::vec2& v) { glUniform2fv(uniform(name), 1, glm::value_ptr(v)); }
void ShaderProgram::set(const char* name, const glm::vec3& v) { glUniform3fv(uniform(name), 1, glm::value_ptr(v)); }
void ShaderProgram::set(const char* name, const glm::vec4& v) { glUniform4fv(uniform(name), 1, glm::value_ptr(v)); }
void ShaderProgram::set(const char* name, const glm::mat4& m) {
    // GL_FALSE means no transposing: glm stores matrices by column, as GL expects.
    glUniformMatrix4fv(uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

} // namespace ta
