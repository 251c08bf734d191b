/*
 * Checks that component settings survive the way from XML to a live component and back, and what
 * happens to absent or unknown values. The helpers parse a text, apply it to a newly made
 * component with fromXml and compare what toXml writes. Assets are referred to by name and looked
 * up in the "toys" package, so tests add them first. Further tests cover saved body state,
 * animation clips cut by frames, layer names and XML files among the resources.
 */
#include "quern/engine/codecs/component_xml.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/light.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/animation.h"
#include "quern/engine/codecs/resource_xml.h"
#include "tests/quern/engine/codecs/codecs_test.h"

namespace {

using namespace engine;
using namespace quern;
using namespace quern::plinthXml;

class ComponentXml : public test::CodecsTest {
protected:
    // Returns a copy of the root, because the collection is a temporary that is gone when the
    // function returns.
    static xmlNode parse(std::string_view text) { return *xmlCollection(text).root; }

    template <class T>
    static Handle<T> from(std::string_view text) {
        // A fresh component, so what the text leaves out shows the default.
        const auto component = make<T>();
        fromXml(*component, parse(text));
        return component;
    }

    template <class T>
    static void expectRoundTrip(std::string_view text) {
        // Both sides are printed the same way, so line breaks in a sample do not count. An
        // attribute that toXml adds on its own fails the comparison, hence the samples list
        // everything that is written.
        EXPECT_EQ(toXml(*from<T>(text)).ToString(), parse(text).ToString());
    }
};

TEST_F(ComponentXml, SettingsComeBackAsTheyWereRead) {
    toys.add<PhysicMaterial>("ice");
    // 8000 samples at 8000 Hz make one second, so the Time of 0.25 in the audio source sample lies
    // inside the clip.
    toys.add<AudioClip>("pop", std::vector<float>(8000), 1, 8000);

    expectRoundTrip<Rigidbody>(R"(<Rigidbody Drag="1" AngularDrag="2" Mass="3" UseGravity="False" FreezeRotation="True"
        IsKinematic="True" Constraints="FreezePositionZ, FreezeRotation" CollisionDetectionMode="Continuous"
        Interpolation="Extrapolate"/>)");
    expectRoundTrip<BoxCollider>(R"(<BoxCollider Material="ice" Center="1 2 3" Size="4 5 6"/>)");
    expectRoundTrip<SphereCollider>(R"(<SphereCollider Material="" Center="1 2 3" Radius="4"/>)");
    expectRoundTrip<CapsuleCollider>(
        R"(<CapsuleCollider Material="" Center="1 2 3" Radius="4" Height="9" Direction="2"/>)");
    expectRoundTrip<MeshCollider>(R"(<MeshCollider Material="ice" Convex="True"/>)");
    expectRoundTrip<CharacterController>(
        R"(<CharacterController Center="1 2 3" Radius="4" Height="9" SlopeLimit="30" StepOffset="1"/>)");
    expectRoundTrip<HingeJoint>(R"(<HingeJoint Axis="0 0 1" Anchor="1 2 3" BreakForce="5" BreakTorque="Infinity"
        UseMotor="True" UseLimits="True" UseSpring="True"><Motor Force="1" FreeSpin="True" TargetVelocity="2"/>
        <Limits Min="3" Max="4" Bounciness="5" BounceMinVelocity="6"/><Spring Damper="7" Spring="8" TargetPosition="9"/>
        </HingeJoint>)");
    expectRoundTrip<Light>(R"(<Light LightType="Disc" Color="255 0 0 255" Shadows="Soft" ShadowStrength="0.5"
        ShadowBias="2" Range="3" SpotAngle="4" RenderMode="ForcePixel" CullingMask="5"/>)");
    expectRoundTrip<AudioSource>(R"(<AudioSource Volume="0.5" Pitch="2" Loop="True" Mute="True" PlayOnAwake="True"
        BypassEffects="True" Clip="pop" DopplerLevel="3" IgnoreListenerPause="True" IgnoreListenerVolume="True"
        MaxDistance="9" MinDistance="4" Pan="-1" SpatialBlend="1" Priority="7" RolloffMode="Linear" Spread="8"
        VelocityUpdateMode="Fixed" Time="0.25"/>)");
}

TEST_F(ComponentXml, MissingAndUnknownThings) {
    // Size is absent and required here, which is a different error from the unknown enumerator on
    // the next line.
    EXPECT_THROW(from<BoxCollider>(R"(<x Center="0 0 0"/>)"), std::runtime_error);
    EXPECT_THROW(from<Rigidbody>(R"(<x Interpolation="Guess"/>)"), std::invalid_argument);
    // Rectangle is accepted as another name for Area.
    EXPECT_EQ(from<Light>(R"(<x LightType="Rectangle"/>)")->type, LightType::Area);
    // An absent Spring is no error: the joint keeps its default of 10. In the next line the absent
    // limit likewise stays 0.
    EXPECT_EQ(from<SpringJoint>(R"(<x Damper="3"/>)")->spring(), 10);
    EXPECT_EQ(from<CharacterJoint>(R"(<x><Swing2Limit Bounciness="1"/></x>)")->swing2Limit(), (SoftJointLimit{0, 1}));

    const auto ice = toys.add<PhysicMaterial>("ice");
    const auto collider = from<MeshCollider>(R"(<x Material="ice" IsTrigger="True"/>)");
    // An unknown material leaves the earlier one in place. The trigger setting does not linger in
    // this way: the second element does not mention it, and the collider ends up without it.
    fromXml(*collider, parse(R"(<x Material="mud"/>)"));
    EXPECT_EQ(collider->material(), ice);
    EXPECT_FALSE(collider->isTrigger());
}

TEST_F(ComponentXml, ABodysStateMovesToAnother) {
    const auto body = make<Rigidbody>();
    body->setVelocity({1, 2, 3});
    const auto other = make<Rigidbody>();
    load(*other, save(*body));

    EXPECT_EQ(other->velocity(), Vector3(1, 2, 3));
    // An element without the saved values is refused rather than read as a body at rest.
    EXPECT_THROW(load(*other, xmlNode("Rigidbody")), std::runtime_error);
}

TEST_F(ComponentXml, ClipsAreAddedWholeOrByFrames) {
    // The curve rises from 0 to 120 in 2 seconds, or 60 a second, so at 60 frames a second the
    // value equals the frame number.
    toys.add<AnimationClip>("slide")->tracks = {{".", "position.x", Curve::linear(0, 0, 2, 120)}};
    // Takes the whole clip, skips the unknown name and cuts frames 30 to 59 out as a second clip,
    // which Clip then selects by its local name.
    const auto animation = from<Animation>(R"(<x Clip="middle"><Animations><slide/><unknown/>
        <slide LocalName="middle" Range="30 59" AddLoopFrame="True"/></Animations></x>)");

    EXPECT_EQ(toXml(*animation).findChild("Animations").count(), 2);
    const Curve& part = animation->clip->tracks[0].curve;
    // Thirty frames, 30 to 59, plus the loop frame end at 30/60 = 0.5 s. At 0.25 s the part is at
    // frame 45, and the loop frame returns to the starting value of 30.
    EXPECT_FLOAT_EQ(part.endTime(), 0.5f);
    EXPECT_NEAR(part.evaluate(0.25f), 45, 1e-3f);
    EXPECT_NEAR(part.evaluate(0.5f), 30, 1e-3f);

    // Assigning a clip does not add it to the list: there are still two elements, while the Clip
    // attribute names the new one.
    animation->clip = toys.add<AnimationClip>("alone");
    const xmlNode written = toXml(*animation);
    EXPECT_EQ(written.findChild("Animations").count(), 2) << "one element for each clip of the component";
    EXPECT_EQ(written.tryGetAttributeString("Clip", ""), "alone");
}

TEST_F(ComponentXml, LayersAndResources) {
    xmlAttribute attribute("Layer", "2");
    // A layer may be given as a number but is written as its name, which must then read back as
    // the same index.
    setLayer(attribute, getLayer(attribute));
    EXPECT_EQ(attribute.value(), Layers::name(2));
    EXPECT_EQ(getLayer(attribute).index, 2);

    writeResource("sheets/a.xml", "<First/>");
    writeResource("sheets/b.xml", "<Second/>");
    // Not XML, so the folder search has to pass over it.
    writeResource("sheets/c.yaml", "name: no text");
    std::string seen;
    for (const xmlCollection& sheet : loadResourceFolder("sheets")) seen += sheet.sourcePath + sheet.root->name;
    // Source paths carry no file extension, and a comes before b.
    EXPECT_EQ(seen, "sheets/aFirstsheets/bSecond");
    EXPECT_EQ(loadFileFromResources("sheets/b").root->name, "Second");
    EXPECT_THROW(loadFileFromResources("sheets/d"), std::runtime_error);
}

}  // namespace
