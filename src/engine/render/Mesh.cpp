/*
 * Builds triangle lists for plain and nine-sliced rectangles. Each call appends to the same two
 * vectors, its indices counted from the vertices already there, so shapes can follow one another
 * in one mesh. Slicing first cuts both axes into four lines, then joins their crossings into up to
 * nine cells.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Sprite.h"

namespace Engine {

namespace {

/// The four lines that cut one axis of a sliced sprite.
struct Cuts {
    std::array<float, 4> Position;
    std::array<float, 4> Uv;
};

/// `near` and `far` are the borders as they are drawn, and the shares those of the sprite that they take.
Cuts CutAxis(Vector2 span, Vector2 uv, float near, float far, float nearShare, float farShare) {
    const float length = span.y - span.x;
    // Borders that do not fit shrink by one factor until they meet: 8 and 12 over a length of 10
    // give 0.5, so 4 and 6. The sign of the length keeps the cuts moving inwards when the span
    // runs backwards.
    const float fit = near + far > std::abs(length) ? length / (near + far) : std::copysign(1.0f, length);
    return {{span.x, span.x + near * fit, span.y - far * fit, span.y},
            {uv.x, LerpUnclamped(uv.x, uv.y, nearShare), LerpUnclamped(uv.y, uv.x, farShare), uv.y}};
}

} // namespace

void Mesh::Clear() {
    // Both go together, as the indices point into the vertices.
    Vertices.clear();
    Indices.clear();
}

void Mesh::AddQuad(const Vertex& first, const Vertex& second, const Vertex& third, const Vertex& fourth) {
    // Taken before the insertion, which moves the end.
    const auto base = static_cast<std::uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), {first, second, third, fourth});
    Indices.insert(Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Mesh::AddRect(const Rect& area, const Rect& uv, const Vertex& look) {
    const auto corner = [&](Vector2 share) {
        Vertex vertex = look;
        vertex.Position = {area.Min() + area.Size() * share, 0};
        vertex.Uv = uv.Min() + uv.Size() * share;
        return vertex;
    };
    AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

void Mesh::AddSliced(const Rect& area, const Sprite& sprite, float borderScale, bool withCenter) {
    const Rect uv = sprite.UvRect();
    const SpriteBorder& border = sprite.Border();
    const Vector2 size = sprite.Size();
    const Cuts columns = CutAxis({area.X, area.Max().x}, {uv.X, uv.Max().x}, border.Left * borderScale,
                                 border.Right * borderScale, border.Left / size.x, border.Right / size.x);
    const Cuts rows = CutAxis({area.Y, area.Max().y}, {uv.Y, uv.Max().y}, border.Bottom * borderScale,
                              border.Top * borderScale, border.Bottom / size.y, border.Top / size.y);

    const auto base = static_cast<std::uint32_t>(Vertices.size());
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // All sixteen crossings are added, even those that no cell uses, so that the index
            // arithmetic below holds.
            Vertices.push_back({{columns.Position[column], rows.Position[row], 0}, {columns.Uv[column], rows.Uv[row]}});
        }
    }
    for (std::uint32_t row = 0; row < 3; ++row) {
        for (std::uint32_t column = 0; column < 3; ++column) {
            // A missing border or a middle squeezed to nothing leaves two cuts equal, and its
            // cells are left out.
            const bool hasArea = columns.Position[column] != columns.Position[column + 1] &&
                                 rows.Position[row] != rows.Position[row + 1];
            if (hasArea && (withCenter || row != 1 || column != 1)) {
                // Row 1, column 2 starts at base + 6 and takes 6, 10, 11 and 7 as its corners.
                const std::uint32_t first = base + row * 4 + column;
                Indices.insert(Indices.end(), {first, first + 4, first + 5, first, first + 5, first + 1});
            }
        }
    }
}

} // namespace Engine
