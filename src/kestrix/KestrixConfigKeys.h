#pragma once

namespace vorlax::kestrix {

/// The keys of a `Config`. A switch is on only when it is exactly "true".
struct KestrixConfigKeys {
    static constexpr const char* KESTRIX_ENABLED = "enabled";
    static constexpr const char* KESTRIX_DEBUG = "debug";
    static constexpr const char* KESTRIX_TRACE = "trace";
    static constexpr const char* KESTRIX_DEVICE_ID = "device_id";
    static constexpr const char* QEL_API_KEY = "qel.apikey";
    static constexpr const char* KESTRIX_CACHE_MODE = "cache_mode";
    static constexpr const char* CS_ENABLED = "comscore.enabled";
    static constexpr const char* CS_URL = "comscore.url";
    static constexpr const char* CS_SITE = "comscore.site";
    static constexpr const char* VISKA_ENABLED = "viska.enable";
    static constexpr const char* VISKA_URL = "viska.url";
    static constexpr const char* SPRING_ENABLED = "spring.enable";
};

}  // namespace vorlax::kestrix
