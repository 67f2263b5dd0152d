/*
 * Builds a media description from inputs that may be missing and judges it later. Construction and
 * the setters report no error: blank texts are skipped and missing choices get defaults or stay
 * unset. `isValid` then finds what is still missing or contradictory.
 */
#include "kestrix/Media.h"

#include "kestrix/Checks.h"
#include "kestrix/Utils.h"
#include "platform/core/Numbers.h"

namespace vorlax::kestrix {
namespace {

// A blank text leaves the field as it was. After `setCodec(" aac ")` the codec is "aac", and a
// following `setCodec(" ")` keeps it.
void assignUnlessBlank(OptionalText& field, const OptionalText& text) {
    if (!Utils::isBlank(text)) field = Utils::trim(text);
}

}  // namespace

// The length is initialised through `isLive()`, which reads the consumption mode, so that member
// must be initialised first. Live media starts at 0, everything else at 60000.
Media::Media(const OptionalText& contentId, std::optional<KarvsType> karvsType, const OptionalText& versionId,
             const OptionalText& serviceId, std::optional<MediaAvType> avType,
             std::optional<ConsumptionMode> consumptionMode, std::optional<MediaRetrievalType> retrievalType)
    : _karvsType(karvsType.value_or(KarvsType::EPISODE)),
      _avType(avType),
      _consumptionMode(consumptionMode.value_or(ConsumptionMode::ON_DEMAND)),
      _retrievalType(retrievalType),
      _length(isLive() ? 0 : DEFAULT_MEDIA_LENGTH) {
    assignUnlessBlank(_contentId, contentId);
    assignUnlessBlank(_versionId, versionId);
    assignUnlessBlank(_serviceId, serviceId);
}

void Media::setLength(double length) {
    _length = length;
    _lengthSet = true;
}

void Media::setCodec(const OptionalText& codec) {
    assignUnlessBlank(_codec, codec);
}

void Media::setCDN(const OptionalText& cdn) {
    assignUnlessBlank(_cdn, cdn);
}

// The checks stop at the first failure, so one problem is reported at a time. Live media with
// retrieval type STREAM and a length of 5000 passes the sign check and fails the next one, which
// demands 0.
bool Media::isValid(bool debug) const {
    const Checks check(debug);
    const OptionalText retrieval = toString(_retrievalType);
    const std::string length = platform::toString(_length);
    return check.argument(_contentId.has_value(), "Content ID cannot be null / empty:", _contentId) &&
           check.argument(_versionId.has_value(), "Version ID cannot be null:", _versionId) &&
           check.argument(_avType.has_value(), "Media AV type cannot be null:", toString(_avType)) &&
           check.argument(_retrievalType.has_value(), "Media retrieval type cannot be null:", retrieval) &&
           check.argument(
               !isLive() || _retrievalType == MediaRetrievalType::STREAM,
               "Media retrieval type must be set to STREAM for live content. Currently:", retrieval) &&
           check.argument(_length >= 0, "Media length cannot be less than 0:", length) &&
           check.argument(!isLive() || _length == 0, "Media length must be 0 for live content:", length) &&
           check.argument(isLive() || _length != 0,
                          "Media length should not be 0 for on-demand content:", length);
}

}  // namespace vorlax::kestrix
