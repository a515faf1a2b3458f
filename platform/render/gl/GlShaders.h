/*
 * Holds the GLSL sources for three jobs: lit surfaces with their shadow pass, screen quads, and
 * the image effects. The surface and shadow vertex shaders share locations 0 and 4 to 7, so one
 * vertex layout can feed both. kPostVertex serves the bright, blur and final fragments; from
 * vertex ids 0, 1 and 2 it makes (0,0), (2,0) and (0,2), a triangle that covers the viewport.
 * Block contrast travels in alpha from the bright pass through the blur to the final one, which
 * smooths only above 0.12. Locations and uniform names are a contract with the C++ code: a uniform
 * name that isn't found is silently ignored.
 */
#pragma once

namespace platform::glsl {

// Lit surfaces: per-pixel sun with its shadow map, ambient, point lights and linear fog, in world
// space. Material colour, glow, the unlit switch, the ambient light and whether shadows fall on
// it come per instance, so differently coloured objects share a draw.
inline constexpr const char* kSurfaceVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec3 aNrm0;
layout(location = 9) in vec3 aNrm1;
layout(location = 10) in vec3 aNrm2;
layout(location = 11) in vec4 aTint;
layout(location = 12) in vec4 aGlow;   // emissive rgb, unlit flag
layout(location = 13) in vec4 aLight;  // ambient rgb, receives shadows
uniform mat4 uViewProj;
uniform vec4 uUvST;
uniform int uShadowOn;
uniform mat4 uShadowMatrix;
uniform float uShadowOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vGlow;
out vec4 vLight;
out vec3 vShadow;
void main() {
    vec4 w = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = mat3(aNrm0, aNrm1, aNrm2) * aNormal;
    vUv = aUv * uUvST.xy + uUvST.zw;
    vColor = aColor * aTint;
    vGlow = aGlow;
    vLight = aLight;
    vShadow = vec3(0.0);
    if (uShadowOn != 0 && aLight.w > 0.5) {
        // Pushed off the surface along its normal, so it does not shadow itself.
        vec3 n = normalize(vNormal);
        vec4 s = uShadowMatrix * vec4(w.xyz + n * uShadowOffset, 1.0);
        vShadow = s.xyz / s.w * 0.5 + 0.5;
    }
    gl_Position = uViewProj * w;
}
)";

// Light is summed from ambient, sun and points, then multiplied into the base colour; emission
// comes after it, so it shows in the dark, and fog comes last. The unlit flag skips only the
// light. A point light of range 10 at distance 5 gives 0.5, squared to 0.25. Fog from 20 to 100
// leaves half the colour at 60, and its two ends must differ. Shadows fade over the outer 15% of
// the sphere: with radius 40, a fragment 37 from the centre gets 3 / 6, half the shadow's
// strength. uPointCount may not exceed the arrays' 4.
inline constexpr const char* kSurfaceFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vGlow;
in vec4 vLight;
in vec3 vShadow;
out vec4 fragColor;
uniform int uHasTex;
uniform sampler2D uTex;
uniform vec3 uCamPos;
uniform int uHasSun;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform int uPointCount;
uniform vec3 uPointPos[4];
uniform vec3 uPointColor[4];
uniform float uPointRange[4];
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform int uShadowOn;
uniform sampler2DShadow uShadowMap;
uniform vec4 uShadowSphere;  // centre, radius
uniform vec2 uShadowTexel;   // texel size, strength
// The share of sunlight that reaches the fragment: one filtered tap of the shadow map (the four
// nearest depths compared and blended), fading out towards the edge of the area the map covers.
float SunShare() {
    if (uShadowOn == 0 || vLight.w < 0.5) return 1.0;
    if (any(lessThan(vShadow, vec3(0.0))) || any(greaterThan(vShadow, vec3(1.0)))) return 1.0;
    float lit = texture(uShadowMap, vShadow);
    float edge = clamp((uShadowSphere.w - length(vWorld - uShadowSphere.xyz)) / (uShadowSphere.w * 0.15), 0.0, 1.0);
    return 1.0 - uShadowTexel.y * edge * (1.0 - lit);
}
void main() {
    vec4 base = vColor;
    if (uHasTex != 0) base *= texture(uTex, vUv);
    vec3 c = base.rgb;
    if (vGlow.w < 0.5) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 light = vLight.rgb;
        if (uHasSun != 0) {
            float facing = max(dot(n, -uSunDir), 0.0);
            if (facing > 0.0) light += uSunColor * facing * SunShare();
        }
        for (int i = 0; i < uPointCount; ++i) {
            vec3 d = uPointPos[i] - vWorld;
            float dist = length(d);
            float att = clamp(1.0 - dist / uPointRange[i], 0.0, 1.0);
            light += uPointColor[i] * (att * att) * max(dot(n, d / max(dist, 1e-4)), 0.0);
        }
        c *= light;
    }
    c += vGlow.rgb;
    if (uFog != 0) {
        float dist = length(vWorld - uCamPos);
        float f = clamp((uFogRange.y - dist) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        c = mix(uFogColor, c, f);
    }
    fragColor = vec4(c, base.a);
}
)";

// Depth of shadow casters as the sun sees them.
inline constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProj;
void main() {
    gl_Position = uViewProj * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPos, 1.0));
}
)";

// Empty because the depth buffer is filled without any shader output, and depth is all that the
// surface shader's shadow lookup compares. Neither texture nor alpha is looked at here, so a
// see-through caster throws a solid shadow. Assigning gl_FragDepth would replace the depth that
// rasterising gives.
inline constexpr const char* kShadowFragment = R"(#version 330 core
void main() {}
)";

// Screen quads: pixel positions, tinted texture (a white texel for plain colour).
inline constexpr const char* kCanvasVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Multiplies all four channels, so the vertex colour's alpha fades the texture: a texel alpha of
// 0.5 under a colour alpha of 0.5 comes out as 0.25. Colour isn't multiplied by alpha here, which
// the blend function in use has to match. The vertex shader maps pixels to clip space without
// flipping: on an 800-wide screen x = 200 becomes -0.5, and y = 0 lands at -1.
inline constexpr const char* kCanvasFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTex;
void main() {
    fragColor = texture(uTex, vUv) * vColor;
}
)";

// Image effects: one triangle over the viewport, reading the previous step's picture.
inline constexpr const char* kPostVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A small copy of the picture's bright parts, four filtered taps a block. Its alpha is the block's
// contrast, which tells the last step where edges are worth smoothing.
inline constexpr const char* kGlowBrightFragment = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
uniform vec2 uTexel;       // of the source
uniform float uThreshold;
float lo = 1.0, hi = 0.0;
vec3 Bright(vec2 uv) {
    vec3 c = texture(uSource, uv).rgb;
    float b = dot(c, vec3(0.2126, 0.7152, 0.0722));
    lo = min(lo, b);
    hi = max(hi, b);
    float k = clamp((b - uThreshold) / (1.0 - uThreshold), 0.0, 1.0);
    return c * k * k;
}
void main() {
    vec3 c = Bright(vUv + uTexel * vec2(-1.0, -1.0)) + Bright(vUv + uTexel * vec2(1.0, -1.0))
           + Bright(vUv + uTexel * vec2(-1.0, 1.0)) + Bright(vUv + uTexel * vec2(1.0, 1.0));
    fragColor = vec4(c * 0.25, hi - lo);
}
)";

// A 9-tap Gaussian along one axis, in 5 filtered taps.
inline constexpr const char* kBlurFragment = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
uniform vec2 uStep;  // one texel along the blur's axis
void main() {
    vec3 c = texture(uSource, vUv).rgb * 0.2270270270;
    c += texture(uSource, vUv + uStep * 1.3846153846).rgb * 0.3162162162;
    c += texture(uSource, vUv - uStep * 1.3846153846).rgb * 0.3162162162;
    c += texture(uSource, vUv + uStep * 3.2307692308).rgb * 0.0702702703;
    c += texture(uSource, vUv - uStep * 3.2307692308).rgb * 0.0702702703;
    // The contrast in alpha stays the block's own.
    fragColor = vec4(c, texture(uSource, vUv).a);
}
)";

// The picture's last step: anti-aliasing (a fast filter that blends across edges found from the
// luma of the neighbours), then the glow added, colour correction and the vignette.
inline constexpr const char* kFinalFragment = R"(#version 330 core
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform int uAntialias;
uniform sampler2D uGlow;
uniform int uGlowOn;
uniform float uGlowIntensity;
uniform int uGradeOn;
uniform vec4 uGrade;     // exposure, contrast, saturation
uniform vec3 uTint;
uniform int uVignetteOn;
uniform float uVignette;
uniform float uAspect;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 Smoothed(vec3 centre) {
    float lm = Luma(centre);
    float nw = Luma(texture(uSource, vUv + vec2(-1.0, -1.0) * uTexel).rgb);
    float ne = Luma(texture(uSource, vUv + vec2(1.0, -1.0) * uTexel).rgb);
    float sw = Luma(texture(uSource, vUv + vec2(-1.0, 1.0) * uTexel).rgb);
    float se = Luma(texture(uSource, vUv + vec2(1.0, 1.0) * uTexel).rgb);
    float lo = min(lm, min(min(nw, ne), min(sw, se)));
    float hi = max(lm, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.0833, hi * 0.166)) return centre;
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 a = 0.5 * (texture(uSource, vUv + dir * (1.0 / 3.0 - 0.5)).rgb +
                    texture(uSource, vUv + dir * (2.0 / 3.0 - 0.5)).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture(uSource, vUv - dir * 0.5).rgb + texture(uSource, vUv + dir * 0.5).rgb);
    float lb = Luma(b);
    return (lb < lo || lb > hi) ? a : b;
}
void main() {
    vec4 src = texture(uSource, vUv);
    vec4 glow = texture(uGlow, vUv);
    // Only blocks with some contrast can hold an edge: flat ones keep their two taps.
    vec3 c = uAntialias != 0 && glow.a > 0.12 ? Smoothed(src.rgb) : src.rgb;
    if (uGlowOn != 0) c += glow.rgb * uGlowIntensity;
    if (uGradeOn != 0) {
        c *= uGrade.x * uTint;
        c = (c - 0.5) * uGrade.y + 0.5;
        float l = dot(c, vec3(0.2126, 0.7152, 0.0722));
        c = mix(vec3(l), c, uGrade.z);
    }
    if (uVignetteOn != 0) {
        vec2 d = (vUv - 0.5) * vec2(uAspect, 1.0) / (0.5 * sqrt(uAspect * uAspect + 1.0));
        c *= 1.0 - uVignette * smoothstep(0.35, 1.0, length(d));
    }
    fragColor = vec4(clamp(c, 0.0, 1.0), src.a);
}
)";

}  // namespace platform::glsl
