// A linked GLSL program with its uniform locations looked up once by name.
#pragma once
#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace ta {

class ShaderProgram {
public:
    // Null, with the compiler's log in `error`, when a stage fails to compile or link.
    static std::unique_ptr<ShaderProgram> build(const std::string& name, const char* vertexSource,
                                                const char* fragmentSource, std::string* error = nullptr);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const;
    unsigned id() const { return program_; }
    // -1 for a uniform the program does not have (GL ignores setting it).
    int uniform(const char* name);

    void set(const char* name, int value);
    void set(const char* name, float value);
    void set(const char* name, const glm::vec2& value);
    void set(const char* name, const glm::vec3& value);
    void set(const char* name, const glm::vec4& value);
    void set(const char* name, const glm::mat4& value);

private:
    ShaderProgram() = default;
    unsigned program_ = 0;
    std::map<std::string, int> locations_;
};

} // namespace ta
