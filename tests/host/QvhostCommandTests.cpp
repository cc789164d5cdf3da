// The qvhost command as scripts use it: its exit status says whether the plug-in took a state.

#include <array>
#include <cstdio>
#include <fstream>
#include <sys/wait.h>

#include "HostTestSupport.h"

using namespace hosttest;

namespace
{
const std::string qvhostPath = QV_QVHOST;

struct CommandResult
{
    // Stays at -1 when the command could not be started or did not exit normally, which differs
    // from both statuses the tests expect.
    int exitStatus = -1;
    std::string output;
};

CommandResult runCommand (const std::string& command)
{
    CommandResult result;
    // Merges the error stream into the output, so a check finds a message whichever stream it was
    // printed to.
    auto* pipe = ::popen ((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return result;

    std::array<char, 4096> chunk {};
    // Reads until fread returns 0 before closing, so the command can't stall on a full pipe.
    while (const auto got = std::fread (chunk.data(), 1, chunk.size(), pipe))
        result.output.append (chunk.data(), got);

    const auto status = ::pclose (pipe);
    result.exitStatus = WIFEXITED (status) ? WEXITSTATUS (status) : -1;
    return result;
}

std::string writeTemporary (const std::string& name, const std::vector<uint8_t>& bytes)
{
    const auto path = std::string (std::getenv ("HOME")) + "/" + name;
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the command opens it.
    std::ofstream (path, std::ios::binary).write (reinterpret_cast<const char*> (bytes.data()), (std::streamsize) bytes.size());
    return path;
}
} // namespace

class QvhostCommand : public ProductInstanceTest
{
};

TEST_F (QvhostCommand, LoadStateExitsWithFailureWhenThePlugInRefusesTheState)
{
    std::vector<uint8_t> good;
    ASSERT_TRUE (instance->saveState (good));
    const std::vector<uint8_t> half (good.begin(), good.begin() + (std::ptrdiff_t) (good.size() / 2));

    const struct
    {
        const char* what;
        std::vector<uint8_t> data;
        bool accepted;
    } cases[] = {
        { "a state the plug-in saved", good, true },
        { "garbage", std::vector<uint8_t> (300, 0x41), false },
        { "half of a saved state", half, false },
    };

    for (const auto& c : cases)
    {
        const auto file = writeTemporary (testNameOf (c.what) + ".state", c.data);
        // The single quotes keep paths with spaces in one piece for the shell; the paths must not
        // contain a single quote themselves.
        const auto result = runCommand ("'" + qvhostPath + "' load-state '" + productModulePath + "' '" + file + "'");

        if (c.accepted)
        {
            EXPECT_EQ (result.exitStatus, 0) << c.what << "\n" << result.output;
            EXPECT_NE (result.output.find ("saved again it is identical"), std::string::npos) << c.what << "\n" << result.output;
        }
        else
        {
            // Exactly 1, not just any failure, so a crash or a command that can't be started does
            // not pass as a refusal.
            EXPECT_EQ (result.exitStatus, 1) << c.what << "\n" << result.output;
            EXPECT_NE (result.output.find ("qvhost: the plug-in refused the state"), std::string::npos) << c.what << "\n" << result.output;
        }
    }
}
