#include "quern/engine/resources/data_resources.h"

#include "quern/core/binary_stream.h"

namespace quern {

textResource::textResource(std::string_view id_, std::string text) : Text(std::move(text)) {
    setName(id_);
}

void textResource::writeBytes(binaryWriter& writer, iObject*) const {
    writer.writeString(name());
    writer.writeString(Text);
}

void textResource::readBytes(binaryReader& reader, iObject*) {
    setName(reader.readString());
    Text = reader.readString();
}

binaryResource::binaryResource(std::string_view id_, std::vector<std::uint8_t> bytes) : Bytes(std::move(bytes)) {
    setName(id_);
}

void binaryResource::writeBytes(binaryWriter& writer, iObject*) const {
    writer.writeString(name());
    writer.writeCount(Bytes.size());
    writer.writeBytes(Bytes);
}

void binaryResource::readBytes(binaryReader& reader, iObject*) {
    setName(reader.readString());
    Bytes = reader.readBytes(reader.readCount());
}

}  // namespace quern
