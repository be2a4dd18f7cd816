// The kind texts of the information panels: tables of codes and their texts for curves,
// surface primitives, mesh-generating commands and element shapes. Called by the Curve,
// Primitive, Surface, Volume and Element Info panels.
#include "interaction/object_kinds.h"

#include <cstdio>
#include <cstring>

struct KindText {
    int16_t code;     // the kind code
    const char* text; // the text the panels show
};

// Curve type codes.
static const KindText kCurveTypeTexts[] = {
    {0, "Type = Point"},          {1, "Type = Straight Line"},  {10, "Type = Acute Arc"},
    {11, "Type = CW Arc"},        {12, "Type = CCW Arc"},       {13, "Type = 3-P Arc"},
    {14, "Type = C-A Arc"},       {16, "Type = CW Circle"},     {17, "Type = CCW Circle"},
    {18, "Type = 3-P Circle"},    {19, "Type = C-R Circle"},    {21, "Type = Quart Ellipse"},
    {22, "Type = Half Ellipse"},  {23, "Type = Full Ellipse"},  {31, "Type = Cubic Spline Curve"},
    {32, "Type = B-Spline Curve"}, {33, "Type = Bezier Curve"}, {34, "Type = NURBS Curve"},
    {35, "Type = Parabola"},      {36, "Type = Polyline"},      {37, "Type = Seg Curve"},
    {41, "Type = Rectangle"},     {211, "Type = CW Ellipse"},   {221, "Type = CCW EllipArc"},
    {231, "Type = CW Quarter"},   {241, "Type = CCW Quarter"},  {261, "Type = CW Ellipse"},
    {271, "Type = CCW Ellipse"},
};

// Primitive type codes (kPrimitiveTypeCodes).
static const KindText kPrimitiveTypeCodes[] = {
    {81, "Type = NURBS Surface"}, {82, "Type = Sphere"},           {83, "Type = Cylinder"},
    {84, "Type = Torus"},         {85, "Type = B-Spline Surface"}, {86, "Type = Bezier Surface"},
    {87, "Type = Lagrangian Surface"}, {90, "Type = Flat Plane"},
};

// Codes of the mesh commands that made a surface or volume mesh (kMeshCommandCodes), and
// the two interface kinds. The texts stand as the program has always shown them.
static const KindText kMeshCommandCodes[] = {
    {-221, "Method = 2 Edges"},        {-222, "Method = 4 Edges"},
    {-223, "Method = 3 Edges"},        {-224, "Method = Extrusion"},
    {-225, "Method = Revolusion"},     {-226, "Method = Sweeping"},
    {-227, "Method = 2 Surfaces"},     {-228, "Method = Box Edges"},
    {-229, "Method = Extrusion"},      {-230, "Method = Revolution"},
    {-231, "Method = Sweeping"},       {-232, "Method = Auto Triangulation"},
    {-233, "Method = Auto Tetrahedronization"}, {-234, "Method = Twisting"},
    {-235, "Method = Twisting"},       {-236, "Method = Dup and Move"},
    {-237, "Method = Dup and Revolution"}, {-238, "Method = Dup and Extrude"},
    {-239, "Method = Bounded Extrusion"}, {-240, "Method = Bounded Extrusion"},
    {-241, "Method = Mirroring"},      {-242, "Method = Bounded Extrusion"},
    {-243, "Method = Prism Edges"},    {-244, "Method = Tetra Edges"},
    {-245, "Method = Auto Tri. Primitive"}, {-246, "Method = Curve Fitted Extrusion"},
    {-247, "Method = Surface & Edge"}, {-250, "Method = Auto Mesh Over Terrain Contour"},
    {-2401, "Method = Bounded Extrusion"}, {901, "Method = Interface Surface"},
    {902, "Method = Interface Volume"},
};

// Element shape codes (kElementShapeCodes): two codes per shape, linear and quadratic.
static const KindText kElementShapeCodes[] = {
    {1, "Shape = Line"},        {2, "Shape = Line"},        {3, "Shape = Triangle"},
    {4, "Shape = Triangle"},    {5, "Shape = Quadrangle"},  {6, "Shape = Quadrangle"},
    {7, "Shape = Tetrahedron"}, {8, "Shape = Tetrahedron"}, {9, "Shape = Prism"},
    {10, "Shape = Prism"},      {11, "Shape = Hexahedron"}, {12, "Shape = Hexahedron"},
};

template <size_t N>
static const char* findKindText(const KindText (&table)[N], int code)
{
    for (const KindText& row : table)
        if (row.code == code)
            return row.text;
    return nullptr;
}

// Copies the text into the caller's buffer; nothing for a null text.
static void writeKindText(char* text, const char* found)
{
    if (found)
        snprintf(text, kKindTextSize, "%s", found);
}

// The degree suffix of B-spline and NURBS curves by the signed degree byte.
static const char* curveDegreeSuffix(int8_t degree)
{
    switch (degree) {
    case 0: case 2: return " (2nd degree)";
    case 3: return " (3rd degree)";
    case 4: return " (4th degree)";
    case 5: return " (5th degree)";
    case 6: return " (6th degree)";
    default: return ""; // 1, negative and above 6: none
    }
}

void describeCurveType(const CurveRecord* curve, char* text)
{
    if (curve == nullptr)
        return;
    if (curve->next != nullptr) {
        writeKindText(text, "Type = Linked Curves");
        return;
    }
    const char* found = findKindText(kCurveTypeTexts, curve->type);
    if (found == nullptr)
        return;
    if (curve->type == 32 || curve->type == 34)
        snprintf(text, kKindTextSize, "%s%s", found, curveDegreeSuffix((int8_t)curve->degree));
    else
        writeKindText(text, found);
}

void describePrimitiveType(const CurveRecord* primitive, char* text)
{
    if (primitive != nullptr)
        writeKindText(text, findKindText(kPrimitiveTypeCodes, primitive->type));
}

void formatPrimitiveDegree(int16_t degree, char* text)
{
    static const char* const kDegreeTexts[] = {"1st (Linear)", "1st (Linear)", "2nd (Quadratic)",
                                               "3rd (Cubic)", "4th (Quartic)", "5th (Quintic)"};
    if (degree >= 0 && degree <= 5)
        writeKindText(text, kDegreeTexts[degree]);
}

void describeMeshMethod(int16_t method, char* text)
{
    const char* found = findKindText(kMeshCommandCodes, method);
    writeKindText(text, found ? found : "Method = Unknown");
}

void describeElementShape(uint8_t shape, char* text)
{
    writeKindText(text, findKindText(kElementShapeCodes, shape));
}
