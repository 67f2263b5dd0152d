/*
 * Holds the values that describe a media item. IDs, kinds and modes are fixed at construction,
 * while length, bitrate, form, schedule mode, codec and CDN can be set afterwards. Nothing is
 * verified on the way in, so call `isValid` once the object is filled.
 */
#pragma once

#include "kestrix/enumerations/MediaEnumerations.h"

namespace vorlax::kestrix {

/// Describes one audio or video item. Its texts are trimmed, and a blank one counts as not given.
class Media {
public:
    // Keeps on-demand media valid when no length was given, since `isValid` rejects 0 there.
    static constexpr double DEFAULT_MEDIA_LENGTH = 60000;

    /// Unless told otherwise it is an episode, on demand.
    Media(const OptionalText& contentId, std::optional<KarvsType> karvsType, const OptionalText& versionId,
          const OptionalText& serviceId, std::optional<MediaAvType> avType,
          std::optional<ConsumptionMode> consumptionMode, std::optional<MediaRetrievalType> retrievalType);

    void setLength(double length);
    // 0 stands for not given: `ComScoreDelegate::setMedia` reports a bitrate only when it is above
    // 0.
    void setBitrate(int bitrate) { _bitrate = bitrate; }
    void setForm(MediaForm form) { _form = form; }
    void setScheduleMode(MediaScheduleMode mode) { _scheduleMode = mode; }
    void setCodec(const OptionalText& codec);
    void setCDN(const OptionalText& cdn);

    const OptionalText& getContentId() const { return _contentId; }
    KarvsType getKarvsType() const { return _karvsType; }
    const OptionalText& getVersionId() const { return _versionId; }
    const OptionalText& getServiceId() const { return _serviceId; }
    std::optional<MediaAvType> getAvType() const { return _avType; }
    ConsumptionMode getConsumptionMode() const { return _consumptionMode; }
    std::optional<MediaRetrievalType> getRetrievalType() const { return _retrievalType; }
    std::optional<MediaScheduleMode> getScheduleMode() const { return _scheduleMode; }
    double getLength() const { return _length; }
    int getBitrate() const { return _bitrate; }
    std::optional<MediaForm> getForm() const { return _form; }
    const OptionalText& getCodec() const { return _codec; }
    const OptionalText& getCDN() const { return _cdn; }

    bool isLive() const { return _consumptionMode == ConsumptionMode::LIVE; }
    // Tells a given length from the default one: after `setLength(60000)` this is true, although
    // `getLength()` gives the same number as before.
    bool isLengthSet() const { return _lengthSet; }
    /// With `debug`, throws `std::invalid_argument` instead of giving false.
    bool isValid(bool debug) const;
    // Copies member by member, so later setter calls on the clone leave this object alone.
    Media getClone() const { return *this; }

private:
    OptionalText _contentId;
    OptionalText _versionId;
    OptionalText _serviceId;
    KarvsType _karvsType;
    std::optional<MediaAvType> _avType;
    // Must stay declared above `_length`: members are initialised in declaration order, and the
    // initial length depends on the mode.
    ConsumptionMode _consumptionMode;
    std::optional<MediaRetrievalType> _retrievalType;
    double _length;
    bool _lengthSet = false;
    int _bitrate = 0;
    std::optional<MediaScheduleMode> _scheduleMode;
    std::optional<MediaForm> _form;
    OptionalText _codec;
    OptionalText _cdn;
};

}  // namespace vorlax::kestrix
