#pragma once

namespace platform::glsl {

// Lit surfaces: per-pixel sun, ambient, point lights and linear fog, in world space. Material
// colour, glow and the unlit switch come per instance, so differently coloured objects share a draw.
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
layout(location = 12) in vec4 aGlow;  // emissive rgb, unlit flag
uniform mat4 uViewProj;
uniform vec4 uUvST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vGlow;
void main() {
    vec4 w = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = mat3(aNrm0, aNrm1, aNrm2) * aNormal;
    vUv = aUv * uUvST.xy + uUvST.zw;
    vColor = aColor * aTint;
    vGlow = aGlow;
    gl_Position = uViewProj * w;
}
)";

inline constexpr const char* kSurfaceFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vGlow;
out vec4 fragColor;
uniform int uHasTex;
uniform sampler2D uTex;
uniform vec3 uCamPos;
uniform vec3 uAmbient;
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
void main() {
    vec4 base = vColor;
    if (uHasTex != 0) base *= texture(uTex, vUv);
    vec3 c = base.rgb;
    if (vGlow.w < 0.5) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 light = uAmbient;
        if (uHasSun != 0) light += uSunColor * max(dot(n, -uSunDir), 0.0);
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

inline constexpr const char* kCanvasFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTex;
void main() {
    fragColor = texture(uTex, vUv) * vColor;
}
)";

}  // namespace platform::glsl
