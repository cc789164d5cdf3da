#include "clap/ClapPluginWrapper.h"

namespace qvclap
{
namespace
{
void posixFdSupportOnFd (const clap_plugin_t* plugin, int fd, clap_posix_fd_flags_t flags)
{
    callWrapper (plugin, [=] (ClapPluginWrapper& w) { w.onFd (fd, flags); });
}
} // namespace

const clap_plugin_posix_fd_support_t posixFdSupportExtension = { posixFdSupportOnFd };

void ClapPluginWrapper::onFd (int fd, clap_posix_fd_flags_t flags)
{
    if (messageLoop != nullptr)
        messageLoop->onFd (fd, flags);
}
} // namespace qvclap
