/*
 * Names the string keys under which values are stored in a `Labels` map and in a Viska event.
 * `ComScoreDelegate` uses the first group: application labels go to the shared application tag,
 * and player, playlist and clip labels go to its streaming tag. The strings themselves are what
 * the tags receive, so changing a value changes what is reported, while renaming a constant does
 * not.
 */
#pragma once

namespace vorlax::kestrix {

/// The label and field keys on which the client, its delegates and the services agree.
struct KestrixLabelKeys {
    // Labels, as the client and audience measurement write them.
    static constexpr const char* KESTRIX_EVENT_NAME = "kestrix_event";
    // `ComScoreDelegate` looks up this key, the version key and `KESTRIX_TRACE` in its `Config`
    // and copies each value to the label of the same name. These three strings therefore serve as
    // configuration keys too, and a change here must be matched wherever the `Config` is filled.
    static constexpr const char* MEASUREMENT_LIB_NAME = "ml_name";
    static constexpr const char* MEASUREMENT_LIB_VERSION = "ml_version";
    static constexpr const char* KESTRIX_TRACE = "trace";
    static constexpr const char* QEL_UI_ORIENTATION = "qel_st_or";
    static constexpr const char* QEL_SCREENREADER_ENABLED = "qel_st_sr";
    // Written as "1" or "0", as is the subtitle label below.
    static constexpr const char* PLAYER_POPPED = "qel_st_pop";
    static constexpr const char* PLAYER_SUBTITLED = "qel_st_sub";
    static constexpr const char* MEASUREMENT_DOMAIN_SITE = "ns_site";
    static constexpr const char* QEL_APPLICATION_NAME = "app_name";
    static constexpr const char* QEL_APPLICATION_TYPE = "app_type";
    static constexpr const char* QEL_COUNTER_NAME = "name";
    static constexpr const char* QEL_VISITOR_ID = "ortiv_visitor_id";
    // Names the control behind a pause event: "rewind", "fastforward" or "seek".
    static constexpr const char* EVENT_TRIGGERED_BY_USER = "ns_st_ui";
    // On a custom playback event the action type is written here and under `USER_ACTION_TYPE` as
    // well.
    static constexpr const char* STREAMING_CUSTOM_EVENT_TYPE = "ns_st_ev";
    static constexpr const char* USER_ACTION_TYPE = "action_type";
    static constexpr const char* USER_ACTION_NAME = "action_name";
    static constexpr const char* PLAYLIST_END = "ns_st_pe";
    static constexpr const char* REWIND_FF_RATE = "ffrw_rate";
    static constexpr const char* PLAYER_NAME = "ns_st_mp";
    static constexpr const char* PLAYER_VERSION = "ns_st_mv";
    static constexpr const char* PLAYER_WINDOW_STATE = "ns_st_ws";
    static constexpr const char* PLAYER_VOLUME = "ns_st_vo";
    static constexpr const char* PLAYLIST_NAME = "ns_st_pl";
    static constexpr const char* PLAYLIST_CLIP_COUNT = "ns_st_cp";
    // Gets the same value as `MEDIA_LENGTH`, because the playlist is reported as holding a single
    // clip.
    static constexpr const char* PLAYLIST_LENGTH = "ns_st_ca";
    static constexpr const char* MEDIA_PID = "ns_st_ci";
    static constexpr const char* MEDIA_LENGTH = "ns_st_cl";
    // Written in bits per second: a media bitrate of 1500 becomes "1500000".
    static constexpr const char* MEDIA_BITRATE = "ns_st_br";
    static constexpr const char* MEDIA_STREAM_TYPE = "ns_st_ty";
    static constexpr const char* MEDIA_IS_LIVE = "ns_st_li";
    // One item fills either this key or `MEDIA_CLIP_ID`, depending on its `KarvsType`, with the
    // same ID as `MEDIA_PID`.
    static constexpr const char* MEDIA_EPISODE_ID = "episode_id";
    static constexpr const char* MEDIA_CLIP_ID = "clip_id";
    static constexpr const char* MEDIA_VERSION_ID = "version_id";
    // Written for live media only, together with `MEDIA_IS_LIVE`.
    static constexpr const char* MEDIA_SERVICE_ID = "service_id";
    static constexpr const char* MEDIA_CLIP_NUMBER = "ns_st_cn";
    static constexpr const char* MEDIA_PART_NUMBER = "ns_st_pn";
    static constexpr const char* MEDIA_TOTAL_PARTS = "ns_st_tp";
    static constexpr const char* MEDIA_MEDIUM = "qel_st_med";
    static constexpr const char* MEDIA_LIVE_OR_ONDEMAND = "qel_st_lod";
    static constexpr const char* MEDIA_FORM = "qel_st_mf";
    static constexpr const char* MEDIA_RETRIEVAL_TYPE = "qel_st_ret";
    static constexpr const char* MEDIA_SCHEDULE_INDICATOR = "qel_st_sch";
    static constexpr const char* MEDIA_CODEC = "qel_st_co";
    static constexpr const char* MEDIA_CDN = "qel_st_cdn";
    static constexpr const char* LANGUAGE = "language";

    // Fields of a Viska event.
    static constexpr const char* VISKA_API_VERSION = "cv";
    // These names are separate from the labels above even where the subject is the same: the
    // retrieval type is "ret" here and "qel_st_ret" there, so the two groups can change
    // independently.
    static constexpr const char* VISKA_CLIENT_TIMESTAMP = "ts";
    static constexpr const char* VISKA_PRODUCT_NAME = "p";
    static constexpr const char* VISKA_EVENT_ID = "id";
    static constexpr const char* VISKA_DEVICE_ID = "id2";
    static constexpr const char* VISKA_SESSION_ID = "sid";
    static constexpr const char* VISKA_DISCARDED_EVENT_COUNT = "de";
    static constexpr const char* VISKA_USER_LABEL_BLOCK = "l";
    static constexpr const char* VISKA_EVENT_DATA_BLOCK = "data";
    static constexpr const char* VISKA_MEDIA_CONTENT_ID = "pid";
    static constexpr const char* VISKA_MEDIA_TYPE = "mt";
    static constexpr const char* VISKA_MEDIA_ON_DEMAND = "od";
    static constexpr const char* VISKA_MEDIA_RETRIEVAL_TYPE = "ret";
    static constexpr const char* VISKA_MEDIA_LENGTH = "len";
    static constexpr const char* VISKA_MEDIA_BITRATE = "br";
    static constexpr const char* VISKA_MEDIA_CDN = "cdn";
    static constexpr const char* VISKA_MEDIA_PLAYHEAD = "pos";
    static constexpr const char* VISKA_USER_ACTION_TYPE = "uat";
    static constexpr const char* VISKA_USER_ACTION_NAME = "uan";
    static constexpr const char* VISKA_COUNTER_NAME = "cn";
    static constexpr const char* VISKA_ERROR_MSG = "m";
    static constexpr const char* VISKA_ERROR_FILE = "file";
    static constexpr const char* VISKA_ERROR_LINE = "line";
    static constexpr const char* VISKA_EVENTS_ARRAY = "events";
};

}  // namespace vorlax::kestrix
