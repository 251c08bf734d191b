/*
 * Collects shapes in memory and sends them to OpenGL ES in as few draw calls as their states
 * allow. A pass names the target, viewport and view; use then picks shader, texture and tint, and
 * the shapes added after it wait in shared vertex and index lists. flush draws what waits with the
 * state and pass of that moment, so whatever changes either must call flush first. Tint and
 * texture scale go into the vertices, so a change of those alone breaks no batch.
 */
#include "engine/graphics/painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <typeinfo>

#include "engine/graphics/device/driver_time.h"

namespace engine {
namespace {

// Stands for a step that could not be measured or was not worth measuring.
constexpr float unknownStep = std::numeric_limits<float>::infinity();

// A handle to a destroyed texture tests as empty but keeps its id, while one never set has none.
// Only the first stops drawing.
bool wasDestroyed(const Handle<Texture>& texture) {
    return !texture && texture.objectId() != ObjectId{};
}

/// The factors are for premultiplied colours.
void applyBlend(Blend blend) {
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);

    glEnable(GL_BLEND);
    switch (blend) {
        case Blend::Additive: return glBlendFunc(GL_ONE, GL_ONE);
        // Colour 0.25 with alpha 0.5 over 0.8 gives 0.25 * 0.8 + 0.8 * 0.5 = 0.6. The target's
        // alpha stays as it was.
        case Blend::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        // Only the source's alpha counts: 0.25 leaves three quarters of the target's colour and
        // alpha.
        case Blend::Erase: return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        default: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void setSwitch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

// These are addresses in memory, not offsets into a buffer, so no array buffer may be bound and
// the list must stay in place until the draw call. Colour bytes arrive in the shader as 0 to 1.
void pointAtVertices(const Vertex& first) {
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

}  // namespace

Painter& Painter::instance() {
    static Painter painter;
    return painter;
}

void Painter::pushPass(Pass pass) {
    // What waits belongs to the pass below and must be drawn before another lies on top.
    flush();
    device::requireContext();
    device::GlObject::collectGarbage();
    // A pass into a texture covers all of it, whatever viewport the caller gave.
    if (pass.texture) pass.viewport = {0, 0, pass.texture->width(), pass.texture->height()};
    passes_.push_back(std::move(pass));
}

void Painter::popPass() {
    flush();
    if (passCount() > 0) passes_.pop_back();
}

// A pass without a texture draws to its framebuffer and counts as a target; one whose texture was
// destroyed does not.
bool Painter::hasTarget() const {
    return passCount() > 0 && !wasDestroyed(passes_.back().texture);
}

void Painter::setView(const Matrix4& toClip) {
    flush();
    pass().toClip = toClip;
}

float Painter::pixelsPerUnitAt(const Pass& current, Vector3 point) {
    const float distance = std::abs(dot(current.toClip.row(3), Vector4(point, 1)));
    // Clip space is 2 high, hence the half. A flat view 10 units high has a row of length 0.2 and
    // a w of 1, so 600 pixels give 0.2 * 600 / 2 = 60 per unit.
    return current.toClip.row(1).xyz().length() * current.viewport.height / (2 * distance);
}

void Painter::clear(Color color) {
    forgetDepth();
    bindTarget();

    const device::DriverTime timed;
    // Textures hold premultiplied colours, so red at alpha 0.5 is stored as 0.5 and 0.5. Elsewhere
    // the colour is written in full and opaque.
    const float alpha = pass().texture ? clamp01(color.a) : 1;
    glClearColor(color.r * alpha, color.g * alpha, color.b * alpha, alpha);
    const PixelRect& area = pass().viewport;
    // glClear ignores the viewport but obeys the scissor, which keeps the clearing inside the
    // pass's area.
    glScissor(area.x, area.y, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// The next opaque shape will clear the depth buffer again, so what was drawn before no longer
// hides anything.
void Painter::forgetDepth() {
    flush();
    pass().depthInUse = false;
}

// Counts the processor time of the calling thread, so time spent waiting is left out. Only the
// difference between two readings means anything.
double Painter::threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool Painter::use(const Material* material, Texture* texture, Color tint, bool lines) {
    State wanted{.texture = texture, .lines = lines};
    uvScale_ = Vector2::one();
    uvOffset_ = Vector2::zero();
    if (material) {
        // A texture passed in takes the place of the material's, so a destroyed main texture
        // matters only without one.
        if (!texture && wasDestroyed(material->mainTexture())) return false;
        if (!texture) wanted.texture = material->mainTexture().get();
        wanted.shader = material->shader().get();
        wanted.cull = material->cullsBackFaces();
        uvScale_ = material->textureScale();
        uvOffset_ = material->textureOffset();
        tint *= material->color();
    }
    if (!wanted.shader) wanted.shader = &Shader::standard();
    if (spreadsLoading && wanted.texture && !pass().texture && wanted.texture->isStillComing()) {
        // Tells the caller that the picture is incomplete. Passes into a texture do not skip in
        // this way.
        leftOut = true;
        return false;
    }

    tint_ = tint;
    const device::Program* program = wanted.shader->onDevice();
    if (!program || (tint_.a == 0 && wanted.shader->blend() != Blend::Opaque)) return false;
    // The material is part of the state only if the shader has uniforms to fill. Otherwise
    // different materials with the same shader, texture and culling share a draw call.
    if (!program->uniforms().empty()) wanted.properties = material;

    // The waiting shapes are drawn with state_, so it may be replaced only afterwards.
    if (wanted != state_) flush();
    state_ = wanted;
    return true;
}

// Makes room for twice what is needed, so that growing stays rare: 90 used and 20 more in a list
// of 100 make it 220. Resizing can move the lists, so vertex pointers from earlier calls must not
// be kept.
void Painter::grow(std::size_t vertexCount, std::size_t indexCount) {
    if (vertexCount_ + vertexCount > vertices_.size()) vertices_.resize(2 * (vertexCount_ + vertexCount));
    if (indexCount_ + indexCount > indexes_.size()) indexes_.resize(2 * (indexCount_ + indexCount));
}

// The corners run clockwise when across points right and up points up. Texture coordinates get the
// scale and offset from use, while the colour is stored as given.
void Painter::addQuad(Vector3 corner, Vector3 across, Vector3 up, const Rect& uv, Color32 color) {
    const Vector2 low = mapped(uv.min());
    const Vector2 high = mapped(uv.max());
    Vertex* quad = addShape(4);
    quad[0] = {corner, low, color};
    quad[1] = {corner + up, {low.x, high.y}, color};
    quad[2] = {corner + up + across, high, color};
    quad[3] = {corner + across, {high.x, low.y}, color};
}

void Painter::addRect(const Rect& area, const Matrix4& toWorld, const Rect& uv, Color32 color) {
    // The columns are directions, so the matrix's translation enters through the corner alone.
    addQuad(toWorld.transformPoint(area.min()), toWorld.column(0).xyz() * area.width,
            toWorld.column(1).xyz() * area.height, uv, color);
}

void Painter::flush() {
    // The counts are zeroed before anything can fail, so a shape is never sent twice.
    const auto indexCount = static_cast<GLsizei>(std::exchange(indexCount_, 0));
    statistics.vertices += static_cast<int>(std::exchange(vertexCount_, 0));
    if (indexCount == 0) return;

    state_.shader->onDevice()->use(pass().toClip);
    // Measuring goes through all the waiting triangles, so it is done only for a texture that can
    // gain by it.
    const bool measures = state_.texture && state_.texture->mayLeaveOutLevels();
    bindTexture(0, state_.texture, measures ? stepPerPixel(indexCount) : Vector2::one() * unknownStep);
    applyProperties();
    bindTarget();

    const device::DriverTime timed;
    applyBlendAndDepth();
    // Meshes and quads wind clockwise when seen from the front, the opposite of OpenGL's default.
    glFrontFace(GL_CW);
    setSwitch(GL_CULL_FACE, state_.cull);
    pointAtVertices(vertices_.front());
    glDrawElements(state_.lines ? GL_LINES : GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, indexes_.data());
    ++statistics.drawCalls;
}

void Painter::drawLent(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indexes, std::size_t vertexCount,
                       std::size_t indexCount) {
    // The painter's own shapes come first, both to keep the order and because the lists are about
    // to be swapped.
    flush();
    if (vertexCount == 0 || indexCount == 0) return;
    struct Lent {
        Painter& painter;
        std::vector<Vertex>& vertices;
        std::vector<std::uint32_t>& indexes;
        Lent(Painter& to, std::vector<Vertex>& lentVertices, std::vector<std::uint32_t>& lentIndexes)
            : painter(to), vertices(lentVertices), indexes(lentIndexes) {
            painter.vertices_.swap(vertices);
            painter.indexes_.swap(indexes);
        }
        ~Lent() {
            // Runs even when flush throws. The counts go to zero before the swap, so that none
            // refer to the lists going back to the caller.
            painter.vertexCount_ = painter.indexCount_ = 0;
            painter.vertices_.swap(vertices);
            painter.indexes_.swap(indexes);
        }
        Lent(const Lent&) = delete;
        Lent& operator=(const Lent&) = delete;
    };
    const Lent lent(*this, vertices, indexes);
    vertexCount_ = vertexCount;
    indexCount_ = indexCount;
    flush();
}

void Painter::bindTarget() {
    const Pass& current = pass();
    glBindFramebuffer(GL_FRAMEBUFFER, current.texture ? current.texture->beginDrawing() : current.framebuffer);
    glViewport(current.viewport.x, current.viewport.y, current.viewport.width, current.viewport.height);
}

void Painter::applyBlendAndDepth() {
    const bool opaque = state_.shader->blend() == Blend::Opaque;
    applyBlend(state_.shader->blend());
    // Blended shapes are tested against depth but leave none behind. For opaque ones the mask must
    // be on before the clear below, which it also governs.
    glDepthMask(opaque);
    // At equal depth the later shape wins, so flat shapes cover each other in drawing order.
    glDepthFunc(GL_LEQUAL);

    // A flat scene never touches the depth buffer, which saves a software driver much work.
    if (opaque && !std::exchange(pass().depthInUse, true)) glClear(GL_DEPTH_BUFFER_BIT);
    // Blended shapes are tested too, but only once an opaque one has been drawn in this pass.
    setSwitch(GL_DEPTH_TEST, pass().depthInUse);
}

void Painter::applyProperties() {
    const Material* material = state_.properties;
    int unit = 0;
    for (const auto& [name, location, components] : state_.shader->onDevice()->uniforms()) {
        if (components == 0) {
            // Unit 0 belongs to the main texture, so the named ones start at 1.
            bindTexture(++unit, material ? material->texture(name).get() : nullptr);
            glUniform1i(location, unit);
        } else if (components == 1) {
            glUniform1f(location, material ? material->number(name) : 0);
        } else {
            const Color value = material ? material->color(name) : Color::clear();
            if (components == 2) glUniform2f(location, value.r, value.g);
            if (components == 3) glUniform3f(location, value.r, value.g, value.b);
            if (components == 4) glUniform4f(location, value.r, value.g, value.b, value.a);
        }
    }
}

// A flat view has the same scale everywhere, so measuring at the origin is enough. In perspective
// no single scale holds, and infinity is returned.
float Painter::detailWanted(const Pass& current) {
    const bool perspective = current.toClip.row(3).xyz() != Vector3::zero();
    return current.texture || perspective ? std::numeric_limits<float>::infinity() : pixelsPerUnitAt(current, {});
}

Vector2 Painter::stepPerPixel(std::size_t indexCount) const {
    // A turned picture's step mixes u and v, and the driver's measure of it may then differ from this one.
    constexpr float turned = 1e-3f;
    const Vector2 unknown = Vector2::one() * unknownStep;
    const Pass& current = passes_.back();
    if (current.texture || state_.lines || current.toClip.row(3).xyz() != Vector3::zero()) return unknown;

    const float w = current.toClip.row(3).w;
    // Scales the row from clip space to pixels: with w at 1, the range -1 to 1 covers the
    // viewport's width.
    const Vector4 right = current.toClip.row(0) * (current.viewport.width / (2 * w));
    const Vector4 up = current.toClip.row(1) * (current.viewport.height / (2 * w));
    const auto pixel = [&](Vector3 point) {
        return Vector2(dot(right, Vector4(point, 1)), dot(up, Vector4(point, 1)));
    };

    Vector2 most = Vector2::zero();
    for (std::size_t at = 0; at + 2 < indexCount; at += 3) {
        const Vertex& a = vertices_[indexes_[at]];
        const Vertex& b = vertices_[indexes_[at + 1]];
        const Vertex& c = vertices_[indexes_[at + 2]];
        const Vector2 origin = pixel(a.position);
        const Vector2 side = pixel(b.position) - origin;
        const Vector2 other = pixel(c.position) - origin;
        const Vector2 along = b.uv - a.uv;
        const Vector2 otherAlong = c.uv - a.uv;
        // Twice the signed area in pixels. For pixels (0,0), (0,50), (100,50) with uv (0,0),
        // (0,1), (1,1) it is -5000, which gives u 0.01 per pixel in x, v 0.02 in y, and nothing
        // crosswise.
        const float area = side.x * other.y - other.x * side.y;
        if (area == 0) continue;  // Covers no pixel.

        // The texture coordinates' change per pixel: their sides times the inverse of the pixels' sides.
        const float uPerX = (along.x * other.y - otherAlong.x * side.y) / area;
        const float uPerY = (otherAlong.x * side.x - along.x * other.x) / area;
        const float vPerX = (along.y * other.y - otherAlong.y * side.y) / area;
        const float vPerY = (otherAlong.y * side.x - along.y * other.x) / area;
        // One turned triangle makes the step unknown for the whole batch, since all of it is drawn
        // with one texture binding.
        if (std::abs(uPerY) > turned * std::abs(uPerX) || std::abs(vPerX) > turned * std::abs(vPerY)) return unknown;
        // Keeps the largest step on each axis, which comes from the triangle that shrinks the
        // picture most.
        most = {std::max(most.x, std::abs(uPerX)), std::max(most.y, std::abs(vPerY))};
    }
    return std::isfinite(most.x) && std::isfinite(most.y) ? most : unknown;
}

void Painter::bindTexture(int unit, Texture* texture, Vector2 step) {
    // Without a texture a single white pixel is bound, made at first need and then kept.
    if (!texture && !white_.exists()) {
        white_.upload(Image(1, 1, Color32::white()));
        white_.setSampling(FilterMode::Point, TextureWrap::Clamp);
    }
    // Notes each render texture once, by id, however many draws use it.
    if (texture && typeid(*texture) == typeid(RenderTexture) &&
        std::ranges::find(texturesShown, texture->instanceId()) == texturesShown.end())
        texturesShown.push_back(texture->instanceId());
    const GLuint name = texture ? texture->onDevice(detailWanted(), step).name() : white_.name();
    device::bindTexture(unit, name);
}

}  // namespace engine
