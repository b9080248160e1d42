#pragma once

#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it at the end of scope.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Runs a shell command line built by the test (never from outside input); returns its exit status.
int RunTool(const std::string& commandLine);
// Runs a command line and returns what it printed on standard output.
std::string CaptureTool(const std::string& commandLine);
// The whole content of a file.
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
