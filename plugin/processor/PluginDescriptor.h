#pragma once

/** The values the CLAP factory publishes for this product. Hosts key saved projects on `id`, so it
    never changes. Plain C strings: the wrapper hands them to the host as they are. */
namespace PluginDescriptor
{
inline constexpr const char* id = "com.veltrasund.QuorleVorl";
inline constexpr const char* name = "Quorle Vorl";
inline constexpr const char* vendor = "Veltrasund";
inline constexpr const char* url = "";
/** The maker's web address; also the manual and support address. */
inline constexpr const char* makerWebAddress = "https://veltrasund.example/";
inline constexpr const char* version = "1.0.0";
inline constexpr const char* description = "";
} // namespace PluginDescriptor
