/*
 * Builds affine transforms from position, angles in degrees and scale, and inverts them. Both
 * methods write only the top three rows and leave the bottom row as a new Matrix4x4 has it.
 */
#include "engine/Math.h"

namespace engine {

Matrix4x4 Matrix4x4::TRS(Vector3 t, Vector3 e, Vector3 s) {
    const float cx = std::cos(e.x * kDeg2Rad), sx = std::sin(e.x * kDeg2Rad);
    const float cy = std::cos(e.y * kDeg2Rad), sy = std::sin(e.y * kDeg2Rad);
    const float cz = std::cos(e.z * kDeg2Rad), sz = std::sin(e.z * kDeg2Rad);
    // R = Ry * Rx * Rz: roll about the screen axis first, then pitch, then yaw.
    const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    const float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    const float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    Matrix4x4 m;
    // Each rotation column is multiplied by one scale factor, so scaling happens along the
    // object's own axes before rotation. With a z angle of 90 and x scale 2, the point (1, 0, 0)
    // lands at (0, 2, 0) plus the translation.
    m.at(0, 0) = r00 * s.x; m.at(0, 1) = r01 * s.y; m.at(0, 2) = r02 * s.z; m.at(0, 3) = t.x;
    m.at(1, 0) = r10 * s.x; m.at(1, 1) = r11 * s.y; m.at(1, 2) = r12 * s.z; m.at(1, 3) = t.y;
    m.at(2, 0) = r20 * s.x; m.at(2, 1) = r21 * s.y; m.at(2, 2) = r22 * s.z; m.at(2, 3) = t.z;
    return m;
}

Matrix4x4 Matrix4x4::InverseAffine() const {
    const float a = at(0, 0), b = at(0, 1), c = at(0, 2);
    const float d = at(1, 0), e = at(1, 1), f = at(1, 2);
    const float g = at(2, 0), h = at(2, 1), i = at(2, 2);
    // These first-row cofactors serve twice: they give the determinant and, divided by it, the
    // first column of the inverse.
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    Matrix4x4 r;
    if (std::fabs(det) < 1e-20f) {
        // A collapsed axis (scale 0): keep the other axes usable rather than produce NaNs.
        det = det < 0 ? -1e-20f : 1e-20f;
    }
    const float inv = 1.0f / det;
    r.at(0, 0) = A * inv; r.at(0, 1) = -(b * i - c * h) * inv; r.at(0, 2) = (b * f - c * e) * inv;
    r.at(1, 0) = B * inv; r.at(1, 1) = (a * i - c * g) * inv; r.at(1, 2) = -(a * f - c * d) * inv;
    r.at(2, 0) = C * inv; r.at(2, 1) = -(a * h - b * g) * inv; r.at(2, 2) = (a * e - b * d) * inv;
    const Vector3 t{at(0, 3), at(1, 3), at(2, 3)};
    // The inverse offset is the negated translation passed through the inverted 3x3 part: uniform
    // scale 2 with x offset 6 inverts to scale 0.5 and offset -3.
    const Vector3 it = r.MultiplyVector(t);
    r.at(0, 3) = -it.x; r.at(1, 3) = -it.y; r.at(2, 3) = -it.z;
    return r;
}

}  // namespace engine
