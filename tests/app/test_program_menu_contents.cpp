// The menus of the running program against their contents: every menu of the static table
// is built with the titles, items, separators and submenus in their places, as the menu
// bar of the general module shows them (the Help menu's About item named for the module);
// the menus filled at run time (Divide, Open Recent) are left out.
#include <string>
#include <vector>

#include "shell/menus.h"
#include "support/program_fixture.h"

namespace {

struct ExpectedItem {
    const char* text;  // null: a separator
    int submenu;       // the submenu's number, 0 for none
};

struct ExpectedMenu {
    int number;                       // menu number
    const char* title;                // title in its parent bar, null for a submenu
    std::vector<ExpectedItem> items;  // in position order
};

// clang-format off
const std::vector<ExpectedMenu> kExpectedMenus = {
    {128, nullptr, {{"XY Plane", 0}, {"YZ Plane", 0}, {"XZ Plane", 0}}},
    {129, nullptr, {{"Subdivide", 0}, {"Make Quadratic", 0}, {"Split into Linear", 0}, {"Tetra to Hexa", 0}}},
    {131, nullptr, {{"On Selected Part", 0}, {"On Whole Window", 0}}},
    {132, nullptr, {{"Element Stiffness", 0}, {"System Equations", 0}, {"Shape Function", 0}, {"Eigen Modes", 0}, {"Stress Recovery", 0}, {"Adaptive Process", 0}}},
    {133, nullptr, {}},
    {134, nullptr, {{"None", 0}, {"Selected Objects", 0}, {"Unselected Objects", 0}, {"Reverse", 0}, {nullptr, 0}, {"Primitive Surfaces", 0}, {"Unmeshed Curves", 0}, {"All Line Elements", 0}, {"Except Line Elements", 0}, {"All Surface Elements", 0}, {"Except Surface Elements", 0}, {nullptr, 0}, {"Enable Hiding", 0}, {"Disable Hiding", 0}}},
    {135, nullptr, {{"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0}}},
    {136, nullptr, {{"Initial", 0}, {"Last Saved", 0}, {"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0}, {"Transition from 1 to 2", 0}, {"Number of trans frames...", 0}}},
    {137, nullptr, {{"Move", 0}, {"Move Normal", 0}, {"Revolve", 0}, {"Mirror", 0}}},
    {138, nullptr, {{"Front", 0}, {"Back", 0}, {"Top", 0}, {"Bottom", 0}, {"Flipped Bottom", 0}, {"Left", 0}, {"Right", 0}, {"Overturned Left", 0}, {"Overturned Right", 0}, {nullptr, 0}, {"(1,1,1)", 0}, {"(1,1,-1)", 0}, {"(1,-1,1)", 0}, {"(1,-1,-1)", 0}, {"(-1,1,1)", 0}, {"(-1,1,-1)", 0}, {"(-1,-1,1)", 0}, {"(-1,-1,-1)", 0}}},
    {139, nullptr, {{"Solid", 0}, {"Shell", 0}}},
    {140, nullptr, {{"Separate", 0}, {"Remesh", 0}, {"Smooth", 0}, {"Stick Mesh To Primitive", 0}, {"Crack Tip", 0}}},
    {141, nullptr, {{"On Selected Part", 0}, {"On Whole Window", 0}}},
    {142, nullptr, {{"Display Nodal Value", 0}, {"Draw Nodal Reaction", 0}, {"Mark Min. Max. Node (Surface)", 0}, {"Mark Min. Max. Node (Volume)", 0}}},
    {143, nullptr, {{"Display Nodal Value", 0}, {"Draw Nodal Reaction", 0}, {"Mark Min. Max. Node (Surface)", 0}, {"Mark Min. Max. Node (Volume)", 0}}},
    {144, nullptr, {}},
    {145, nullptr, {}},
    {148, nullptr, {}},
    {149, nullptr, {{"Node", 0}, {"Element", 0}, {"Invalid Element", 0}}},
    {150, nullptr, {{"Phreatic Surface", 0}, {"Flow Path", 0}, {"Discharge", 0}}},
    {152, nullptr, {{"Surface Normal", 0}, {"Tangent: Local x", 0}, {"Tangent: Local y", 0}, {nullptr, 0}, {"Reverse Normal", 0}, {"Conform Normal", 0}, {nullptr, 0}, {"Local x to y", 0}, {"Local y to x", 0}, {nullptr, 0}, {"Right Hand Volume", 0}, {"Left Hand Volume", 0}}},
    {153, nullptr, {{"Display", 0}, {"Animate", 0}, {"Restore", 0}}},
    {154, nullptr, {{"Display", 0}, {"Animate", 0}, {"Restore", 0}}},
    {155, nullptr, {}},
    {156, nullptr, {}},
    {159, nullptr, {}},
    {160, nullptr, {{"Solid", 0}, {"Shell", 0}}},
    {163, nullptr, {{"Computed Pointwise", 0}, {"Conjugate", 0}, {"Conjugate with Smoothing", 0}, {"Nodal Recovery", 0}, {"Nodal Recovery with Smoothing", 0}}},
    {164, nullptr, {{"Computed Pointwise", 0}, {"Conjugate", 0}, {"Conjugate with Smoothing", 0}, {"Nodal Recovery", 0}, {"Nodal Recovery with Smoothing", 0}}},
    {165, nullptr, {{"Method 1", 0}, {"Method 2", 0}, {"Method 1 - Method 2", 0}}},
    {166, nullptr, {{"Heat Conduction", 0}, {"Structure", 0}}},
    {167, nullptr, {{"0.0", 0}, {"0.00", 0}, {"0.000", 0}, {"0.0000", 0}, {"0.00000", 0}, {"0.0E00", 0}, {"0.00E00", 0}, {"0.000E00", 0}, {"0.0000E00", 0}}},
    {168, nullptr, {{"0.0", 0}, {"0.00", 0}, {"0.000", 0}, {"0.0000", 0}, {"0.00000", 0}, {"0.0E00", 0}, {"0.00E00", 0}, {"0.000E00", 0}, {"0.0000E00", 0}}},
    {169, nullptr, {{"0.0", 0}, {"0.00", 0}, {"0.000", 0}, {"0.0000", 0}, {"0.00000", 0}, {"0.0E00", 0}, {"0.00E00", 0}, {"0.000E00", 0}, {"0.0000E00", 0}}},
    {170, nullptr, {{"Without Bubble", 0}, {"With Bubble", 0}}},
    {171, nullptr, {}},
    {172, nullptr, {{"By Limit Equilibrium", 0}, {"By FEM", 0}}},
    {173, nullptr, {{"By Limit Equilibrium", 0}, {"By FEM", 0}}},
    {174, nullptr, {{"Black Mesh Lines", 0}, {"White Mesh Lines", 0}, {"Darker Mesh Lines", 0}, {"Brighter Mesh Lines", 0}, {nullptr, 0}, {"Black Outlines", 0}, {"White Outlines", 0}, {"Darker Outlines", 0}, {"Brighter Outlines", 0}}},
    {175, nullptr, {{"0.0", 0}, {"0.00", 0}, {"0.000", 0}, {"0.0000", 0}, {"0.00000", 0}, {"0.0E00", 0}, {"0.00E00", 0}, {"0.000E00", 0}, {"0.0000E00", 0}}},
    {176, nullptr, {{"0.0", 0}, {"0.00", 0}, {"0.000", 0}, {"0.0000", 0}, {"0.00000", 0}, {"0.0E00", 0}, {"0.00E00", 0}, {"0.000E00", 0}, {"0.0000E00", 0}}},
    {177, nullptr, {{"0.0", 0}, {"0.00", 0}, {"0.000", 0}, {"0.0000", 0}, {"0.00000", 0}, {"0.0E00", 0}, {"0.00E00", 0}, {"0.000E00", 0}, {"0.0000E00", 0}}},
    {178, nullptr, {{"0.0", 0}, {"0.00", 0}, {"0.000", 0}, {"0.0000", 0}, {"0.00000", 0}, {"0.0E00", 0}, {"0.00E00", 0}, {"0.000E00", 0}, {"0.0000E00", 0}}},
    {179, nullptr, {{"Ray Direction", 0}, {"Date,Hour,Latitude", 0}}},
    {181, nullptr, {{"Seismic Acceleration", 0}, {"Ground Motion in X", 0}, {"Ground Motion in Y", 0}, {"Ground Motion in Z", 0}}},
    {182, nullptr, {{"Seismic Acceleration", 0}, {"Ground Motion in X", 0}, {"Ground Motion in Y", 0}, {"Ground Motion in Z", 0}}},
    {192, nullptr, {{"Element Property", 0}, {"Structural Boundary", 0}, {"Load Condition", 0}, {"Element Connectivity", 0}, {"Water Table", 0}}},
    {193, nullptr, {{"Show Control Points", 0}, {"Show Meshed Curve", 0}, {"Show Nodes On Curve", 0}, {"Apply Hidden Removal", 0}}},
    {194, nullptr, {{"Tessaron Model", 0}, {"Mesh Data in Text", 0}, {"DXF (2D/3D)", 0}}},
    {196, nullptr, {{"Input & Output", 0}, {"Mesh Data", 0}, {"External Solver Data", 0}}},
    {198, nullptr, {{"Surface Primitive", 0}, {"Terrain Contour", 0}}},
    {199, nullptr, {{"Surface Primitive", 0}, {"Surface Mesh", 0}, {"XYZ Plane", 0}}},
    {201, nullptr, {{"Diagram", 0}, {"Element Direction", 0}, {"Sign of Diagram Value", 0}}},
    {202, nullptr, {{"Diagram", 0}, {"Element Direction", 0}, {"Sign of Diagram Value", 0}}},
    {203, nullptr, {{"Diagram", 0}, {"Element Direction", 0}, {"Sign of Diagram Value", 0}}},
    {204, nullptr, {{"Diagram", 0}, {"Element Direction", 0}, {"Sign of Diagram Value", 0}}},
    {205, nullptr, {{"Diagram", 0}, {"Element Direction", 0}, {"Sign of Diagram Value", 0}}},
    {206, nullptr, {{"Diagram", 0}, {"Element Direction", 0}, {"Sign of Diagram Value", 0}}},
    {207, nullptr, {{"Diagram", 0}, {"Element Direction", 0}, {"Sign of Diagram Value", 0}}},
    {208, nullptr, {{"Axis", 0}, {"Scale", 0}}},
    {209, nullptr, {}},
    {213, nullptr, {}},
    {214, nullptr, {{"Analysis Results", 0}, {"Abstract and Estimation", 0}}},
    {215, nullptr, {{"해석 결과", 0}, {"설계 개요 및 견적", 0}}},
    {401, "&File", {{"&New...", 0}, {"&Open...", 0}, {"&Open Recent", 209}, {"Import", 194}, {"Append Solved Data...", 0}, {nullptr, 0}, {"&Save", 0}, {"Save As...", 0}, {"Save As Text", 196}, {"Save As Excel File...", 0}, {"Export...", 0}, {nullptr, 0}, {"Project Setup...", 0}, {"Switch Session", 166}, {"&Update File Status", 0}, {"Get &Info", 0}, {nullptr, 0}, {"Page Setup...", 0}, {"&Print", 0}, {nullptr, 0}, {"&Close", 0}, {"&Quit", 0}}},
    {402, "&Edit", {{"&Undo", 0}, {"&Redo", 0}, {nullptr, 0}, {"Cut", 0}, {"Copy", 0}, {"Paste", 0}, {"&Clear", 0}, {"&Duplicate and", 137}, {nullptr, 0}, {"&Link / Merge", 0}, {"Abs&orb Nodes", 0}, {"&Separate", 0}, {"&Intersect", 0}, {"&Fillet", 0}, {"&Element Edge to Curve", 0}, {"Ele&ment Orientation", 152}, {"Pro&ject", 0}, {"Se&nd Behind", 0}, {"Convert Coordinate", 208}, {"Chec&k Line Compatibility", 0}, {nullptr, 0}, {"Select &All", 0}, {nullptr, 0}, {"Stick To Grid", 0}, {"Stick To Curve End", 0}, {"Stick To Node", 0}, {"Stick To Control Point", 0}, {nullptr, 0}, {"Preferences...", 0}}},
    {404, "&View", {{"Grid Setting...", 0}, {"Define Planes", 0}, {"Get Plane", 133}, {nullptr, 0}, {"Get Preset View", 138}, {"Set Custom View", 135}, {"Get Custom View", 136}, {"Save Updated View", 0}, {"Import View...", 0}, {"Export View...", 0}, {nullptr, 0}, {"Show &Numbers", 0}, {"Hide Objects", 134}, {"Show Assignment", 192}, {"Curve Display Option", 193}, {"Show Mismatching Volume Surface", 0}, {"Sh&ut Invisible Node", 0}, {nullptr, 0}, {"&Mark Object Under Cursor", 0}, {"&Show Object Tip", 0}, {nullptr, 0}, {"&Aerial View", 0}, {"&Camera View", 0}, {"&Object List View", 0}, {"&Stage List View", 0}}},
    {405, "&Graphic", {{"&Wireframe", 0}, {"&Hidden Removed", 0}, {"Hidden Removed With &Back", 0}, {"&Outline", 0}, {"&Shaded Image", 0}, {"Shaded Image Options...", 0}, {"Transparency", 0}, {"Broken Mesh", 0}, {nullptr, 0}, {"Perspective", 0}, {"Stereo", 0}, {"Depth Cued", 0}, {"Shadow", 0}, {nullptr, 0}, {"Change Light Source", 179}, {"Truss-Frame Rendering...", 0}, {"Embedded Bar Rendering...", 0}, {"Backgound Title", 0}, {"Instant Update", 0}, {"Skip Invisible Surface", 0}, {"Skip Compatibility Check", 0}, {nullptr, 0}, {"Use OpenGL", 0}}},
    {502, "&Divide", {}},
    {503, "Mesh", {{"Auto Mesh (&Surface)", 0}, {"Auto Mesh (&Volume)", 0}, {"Auto Mesh Over", 198}, {nullptr, 0}, {"&2 Edges", 0}, {"&3 Edges", 0}, {"&4 Edges", 0}, {"&Extrude (Surface)", 0}, {"Extrude to Curve", 0}, {"Translate (Surface)", 0}, {"&Revolve (Surface)", 0}, {"Twist (Surface)", 0}, {nullptr, 0}, {"Box Edges (Volume)", 0}, {"Prism Edges (Volume)", 0}, {"Tetra Edges (Volume)", 0}, {"E&xtrude (Volume)", 0}, {"Extrude to", 199}, {"Translate (Volume)", 0}, {"Revo&lve (Volume)", 0}, {"Twist (Volume)", 0}, {"Surf and Edges (Volume)", 0}, {nullptr, 0}, {"Intersect Surface Mesh", 0}, {"Carve Mesh", 0}, {"Operate Volume Mesh", 0}, {"Deform Mesh", 0}, {"Mesh Refinement", 129}, {"Special Treatment", 140}, {nullptr, 0}, {"Identify Existing Nodes", 0}}},
    {504, "&Assign", {{"&Element Property (Structure)", 0}, {"&Boundary Condition (Structure)", 0}, {"Heat &Initial", 0}, {"&Load Condition", 0}, {"Load Co&mbination", 0}, {"&Dynamic Motion", 0}, {"&In-situ Stress", 0}, {"Member Joint", 0}, {"Local Coordinate Axis", 0}, {"Se&quential Stage", 0}, {nullptr, 0}, {"Check", 0}, {"Clear", 0}, {"Condense Set", 0}, {"Show Current Set Only", 0}, {"Show Item Tip", 0}}},
    {505, "&Assign", {{"Element Property", 0}, {"Boundary Condition (Fluid)", 0}, {"Boundary Condition (Heat)", 0}, {"Boundary Condition (Pressure)", 0}, {"Initial Condition (Fluid)", 0}, {"Initial Condition (Heat)", 0}, {nullptr, 0}, {"Check", 0}, {"Clear", 0}, {"Condense Set", 0}, {"Show Current Set Only", 0}, {"Show Item Tip", 0}}},
    {511, "Line", {{"No Contraint", 0}, {"Angle to Coordinate Axis", 0}, {"Parallel to Base Line", 0}, {"Normal to Base Line/Curve", 0}, {"Tangent to Base Curve", 0}, {"Angled to Base Curve", 0}}},
    {512, "Circle", {{"Arc", 0}, {"Clockwise Arc", 0}, {"Counter-CW Arc", 0}, {"Three Point Arc", 0}, {"Center && Angle Arc", 0}, {nullptr, 0}, {"Clockwise Circle", 0}, {"Counter-CW Circle", 0}, {"Three Point Circle", 0}, {"Center && Radius Circle", 0}}},
    {515, "Ellipse", {{"Quarter", 0}, {"Half", 0}, {"Full", 0}}},
    {516, "Curve", {{"Cubic Spline", 0}, {"B-Spline", 0}, {"Bezier", 0}, {"NURBS", 0}, {"Polynomial", 0}, {"Polyline", 0}}},
    {517, "Surface", {{"Flat Plane", 0}, {"B-Spline Surface", 0}, {"Bezier Surface", 0}, {"NURBS Surface", 0}, {"Lagrangian Surface", 0}, {nullptr, 0}, {"Display Control Curve", 0}, {"Display Control Net", 0}, {"Display Hidden Removed", 0}}},
    {518, "Sphere", {{"Sphere by Redius", 0}, {"Sphere by 2 Points", 0}}},
    {519, "Reshape", {{"Reshape Curve", 0}, {"Move Curve", 0}, {"Resize Curve", 0}}},
    {520, "Select", {{"Select Line Elem.", 0}, {"Select Surface Elem.", 0}, {"Select Volume Elem.", 0}, {nullptr, 0}, {"Show element number", 0}, {"Show node number", 0}}},
    {521, "Reshape", {{"Reshape Primitive", 0}, {"Move Primitive", 0}}},
    {522, "Select", {{"Any Surface", 0}, {"Outer Surface Only", 0}, {"Intra Surface Only", 0}}},
    {610, "Pos&tpro", {{"&Contour...", 0}, {"&Iso-surface...", 0}, {"Cu&rve Plot...", 0}, {"&Section Plot...", 0}, {"Sur&face Plot...", 0}, {"&Vector...", 0}, {"&Deformed Shape", 153}, {"Slope Stability", 172}, {"Nodal Values", 142}, {"Mohr Circle", 0}, {"Yield Surface", 0}, {"&Multi-step View", 0}, {"Dynamic Response &History", 0}, {"D&ynamic Response Spectrum", 181}, {"Mod&e Shape", 0}, {nullptr, 0}, {"&Open Image...", 0}, {"S&ave Image...", 0}, {"Cap&ture Image", 131}, {nullptr, 0}, {"Play Animation...", 0}, {"Make Animation...", 0}, {nullptr, 0}, {"Show Scale", 0}, {"Mu&lti-step View Range...", 0}}},
    {611, "Pos&tpro", {{"&Contour", 139}, {"&Iso-surface...", 0}, {"Cu&rve Plot...", 0}, {"&Section Plot...", 0}, {"Sur&face Plot...", 0}, {"&Vector", 160}, {"&Deformed Shape", 154}, {"Slope Stability", 173}, {"Nodal Values", 143}, {"Mohr Circle", 0}, {"Yield Surface", 0}, {"&Multi-step View", 0}, {"Dynamic Response &Hisotry", 0}, {"D&ynamic Response Spectrum", 182}, {"Mod&e Shape", 0}, {nullptr, 0}, {"&Open Image...", 0}, {"S&ave Image...", 0}, {"Cap&ture Image", 141}, {nullptr, 0}, {"Play Animation...", 0}, {"Make Animation...", 0}, {nullptr, 0}, {"Show Scale", 0}, {"Mu&lti-step View Range...", 0}}},
    {612, "Pos&tpro", {{"&Contour...", 0}, {"&Iso-surface...", 0}, {"Cu&rve Plot...", 0}, {"&Section Plot...", 0}, {"Sur&face Plot...", 0}, {"&Vector...", 0}, {"&Deformed Shape", 0}, {"Seepage", 150}, {"&Nodal Values", 0}, {"Mohr Circle", 0}, {"Yield Surface", 0}, {"&Multi-step View", 0}, {"Dynamic Response &History", 0}, {"D&ynamic Response Spectrum", 0}, {"Mod&e Shape", 0}, {nullptr, 0}, {"&Open Image...", 0}, {"S&ave Image...", 0}, {"Cap&ture Image", 1411}, {nullptr, 0}, {"Play Animation...", 0}, {"Make Animation...", 0}, {nullptr, 0}, {"Show Scale", 0}, {"Mu&lti-step View Range...", 0}}},
    {613, "Dia&gram", {{"Axial Force Dia", 0}, {"Axial Force Value", 0}, {"Reaction", 0}, {"Deformed Shape", 0}, {"Nodal Values", 0}, {"Multi-step View", 0}, {"Dynamic Response History", 0}, {"Mode Shape", 0}, {"Contour...", 0}, {nullptr, 0}, {"Clear Diagram", 0}, {"Redraw Diagram", 0}, {"Diagram Window", 0}, {"Reverse", 201}, {"Diagram Text Format", 167}, {"Adjust Diagram Scale", 0}, {"Separate Diagram", 0}, {"Multi-step View Range...", 0}, {"Search Displayed Value...", 0}, {"Range of Data Values", 0}, {nullptr, 0}, {"Diagram Display Options...", 0}, {"Extra Diagram Options...", 0}}},
    {614, "Dia&gram", {{"Axial Force", 0}, {"Shear Force", 0}, {"Bending Moment", 0}, {"Reaction", 0}, {"Deformed Shape", 0}, {"Nodal Values", 0}, {"Plastic Hinge", 0}, {"Multi-step View", 0}, {"Dynamic Response History", 0}, {"Mode Shape", 0}, {"Influence Line", 0}, {"Contour...", 0}, {nullptr, 0}, {"Clear Diagram", 0}, {"Redraw Diagram", 0}, {"Diagram Window", 0}, {"Reverse", 202}, {"Diagram Text Format", 168}, {"Adjust Diagram Scale", 0}, {"Separate Diagram", 0}, {"Multi-step View Range...", 0}, {"Search Displayed Value...", 0}, {"Range of Data Values", 0}, {nullptr, 0}, {"Diagram Display Options...", 0}, {"Extra Diagram Options...", 0}}},
    {615, "Dia&gram", {{"Axial Force", 0}, {"Shear Force Y", 0}, {"Shear Force Z", 0}, {"Torsional Moment", 0}, {"Bending Moment Y", 0}, {"Bending Moment Z", 0}, {"Reaction", 0}, {"Deformed Shape", 0}, {"Nodal Values", 0}, {"Plastic Hinge", 0}, {"Multi-step View", 0}, {"Dynamic Response History", 0}, {"Mode Shape", 0}, {"Contour...", 0}, {nullptr, 0}, {"Clear Diagram", 0}, {"Redraw Diagram", 0}, {"Diagram Window", 0}, {"Reverse", 203}, {"Diagram Text Format", 169}, {"Adjust Diagram Scale", 0}, {"Separate Diagram", 0}, {"Multi-step View Range...", 0}, {"Search Displayed Value...", 0}, {"Range of Data Values", 0}, {nullptr, 0}, {"Diagram Display Options...", 0}, {"Extra Diagram Options...", 0}}},
    {616, "Dia&gram", {{"Axial Force Dia", 0}, {"Axial Force Value", 0}, {"Reaction", 0}, {"Bond Stress", 0}, {"Deformed Shape", 0}, {"Nodal Values", 0}, {"Multi-step View", 0}, {"Dynamic Response History", 0}, {"Mode Shape", 0}, {"Contour...", 0}, {nullptr, 0}, {"Clear Diagram", 0}, {"Redraw Diagram", 0}, {"Diagram Window", 0}, {"Reverse", 204}, {"Diagram Text Format", 176}, {"Adjust Diagram Scale", 0}, {"Separate Diagram", 0}, {"Multi-step View Range...", 0}, {"Search Displayed Value...", 0}, {"Range of Data Values", 0}, {nullptr, 0}, {"Diagram Display Options...", 0}, {"Extra Diagram Options...", 0}}},
    {617, "Dia&gram", {{"Axial Force", 0}, {"Shear Force", 0}, {"Bending Moment", 0}, {"Reaction", 0}, {"Bond Stress", 0}, {"Deformed Shape", 0}, {"Nodal Values", 0}, {"Plastic Hinge", 0}, {"Multi-step View", 0}, {"Dynamic Response History", 0}, {"Mode Shape", 0}, {"Contour...", 0}, {nullptr, 0}, {"Clear Diagram", 0}, {"Redraw Diagram", 0}, {"Diagram Window", 0}, {"Reverse", 205}, {"Diagram Text Format", 177}, {"Adjust Diagram Scale", 0}, {"Separate Diagram", 0}, {"Multi-step View Range...", 0}, {"Search Displayed Value...", 0}, {"Range of Data Values", 0}, {nullptr, 0}, {"Diagram Display Options...", 0}, {"Extra Diagram Options...", 0}}},
    {618, "Dia&gram", {{"Axial Force", 0}, {"Shear Force Y", 0}, {"Shear Force Z", 0}, {"Torsional Moment", 0}, {"Bending Moment Y", 0}, {"Bending Moment Z", 0}, {"Reaction", 0}, {"Bond Stress", 0}, {"Deformed Shape", 0}, {"Nodal Values", 0}, {"Plastic Hinge", 0}, {"Multi-step View", 0}, {"Dynamic Response History", 0}, {"Mode Shape", 0}, {"Contour...", 0}, {nullptr, 0}, {"Clear Diagram", 0}, {"Redraw Diagram", 0}, {"Diagram Window", 0}, {"Reverse", 206}, {"Diagram Text Format", 178}, {"Adjust Diagram Scale", 0}, {"Separate Diagram", 0}, {"Multi-step View Range...", 0}, {"Search Displayed Value...", 0}, {"Range of Data Values", 0}, {nullptr, 0}, {"Diagram Display Options...", 0}, {"Extra Diagram Options...", 0}}},
    {619, "Dia&gram", {{"Meridional Force", 0}, {"Circumferential Force", 0}, {"Meridional Moment", 0}, {"Circumferential Moment", 0}, {"Deformed Shape", 0}, {"Nodal Values", 0}, {"Multi-step View", 0}, {"Dynamic Response History", 0}, {"Mode Shape", 0}, {"Contour...", 0}, {nullptr, 0}, {"Clear Diagram", 0}, {"Redraw Diagram", 0}, {"Diagram Window", 0}, {"Reverse", 207}, {"Diagram Text Format", 175}, {"Adjust Diagram Scale", 0}, {"Separate Diagram", 0}, {"Multi-step View Range...", 0}, {"Search Displayed Value...", 0}, {"Range of Data Values", 0}, {nullptr, 0}, {"Diagram Display Options...", 0}, {"Extra Diagram Options...", 0}}},
    {620, "3D Data", {{"Contour(All)...", 0}, {"Contour(Soil Ground)...", 0}, {"Contour(Concrete Pedestal)...", 0}, {"Vector...", 0}, {"Mohr Circle", 0}, {"Yield Surface", 0}, {nullptr, 0}, {"Clipping Plane Display", 0}, {"Frame Model Display", 1142}}},
    {621, "3D 데이터", {{"등고선 이미지(전체)...", 0}, {"등고선 이미지(흙지반)...", 0}, {"등고선 이미지(콘크리트 지지대)...", 0}, {"벡터 이미지...", 0}, {"모아 원", 0}, {"항복 곡면", 0}, {nullptr, 0}, {"절단면 표시", 0}, {"골조 모델 표시", 2142}}},
    {622, "Model Mode", {{"Mesh Modeling", 0}, {"Solid Modeling", 0}}},
    {631, "Clipping", {{"Clip Object", 0}, {nullptr, 0}, {"Free Setting", 0}, {"Normal to X", 0}, {"Normal to Y", 0}, {"Normal to Z", 0}, {"Custom Plane...", 0}, {"Reset Plane", 0}, {nullptr, 0}, {"Boundary: Contour", 0}, {"Boundary: Shading", 0}, {"Boundary: Transparancy", 0}, {"Boundary: Mesh", 0}, {"Boundary: Outline", 0}, {"Boundary: None", 0}, {nullptr, 0}, {"Instant Update", 0}}},
    {632, "Cross", {{"XY Plane", 0}, {"YZ Plane", 0}, {"ZX Plane", 0}, {nullptr, 0}, {"By Coordinates", 0}, {"By Ratio", 0}, {"Reset Planes", 0}, {nullptr, 0}, {"Instant Update", 0}}},
    {633, "Plot", {{"By Selected Nodes", 0}, {"By Selected Curve", 0}, {"By Bounding Rectangle", 0}, {nullptr, 0}, {"No Constraint", 0}, {"Orthogonal", 0}, {"Diagonal", 0}, {"Parallel", 0}, {nullptr, 0}, {"Reverse Direction", 0}, {"Vertical Direction", 0}, {nullptr, 0}, {"Display Graph Over Contour", 0}, {"Increase Graph Scale", 0}, {"Decrease Graph Scale", 0}, {nullptr, 0}, {"CurvePlot.txt", 0}}},
    {634, "Parallel", {{"Normal to X", 0}, {"Normal to Y", 0}, {"Normal to Z", 0}, {nullptr, 0}, {"1 Plane", 0}, {"2 Planes", 0}, {"3 Planes", 0}, {"4 Planes", 0}, {"5 Planes", 0}, {"10 Planes", 0}, {"Others...", 0}, {nullptr, 0}, {"Custom Planes...", 0}, {nullptr, 0}, {"By Coordinates", 0}, {"By Ratio", 0}, {nullptr, 0}, {"Instant Update", 0}}},
    {750, "&Interpolation", {{"Function Value", 0}, {"Derivative w.r.t. X", 0}, {"Derivative w.r.t. Y", 0}, {"Cross Derivative", 0}, {"2nd Derivative w.r.t. X", 0}, {"2nd Derivative w.r.t. Y", 0}, {nullptr, 0}, {"Display by Wireframe", 0}, {"Display by Shading", 0}, {"Display by Contour", 0}, {nullptr, 0}, {"Show Base Plane Edges", 0}, {"Show Model Edges", 0}, {"Show Node Legs", 0}, {"Show Integration Points", 0}, {nullptr, 0}, {"Enlarge Scale", 0}, {"Reduce Scale", 0}, {"Increase Grid Lines", 0}, {"Decrease Grid Lines", 0}, {nullptr, 0}, {"Clear Function Value", 0}}},
    {752, "Recovery", {{"Recovery Component", 171}, {"Method 1", 163}, {"Method 2", 164}, {"Displayed Method", 165}, {nullptr, 0}, {"By Wireframe", 0}, {"By Shading", 0}, {"By Contour", 0}, {nullptr, 0}, {"Hide Level Surface", 0}, {"Show Node Legs", 0}, {"Show I.P. Legs", 0}, {"Show Integration Points", 0}, {nullptr, 0}, {"Enlarge Scale", 0}, {"Reduce Scale", 0}, {"Increase Grid Lines", 0}, {"Decrease Grid Lines", 0}, {nullptr, 0}, {"Scale Bar", 0}}},
    {800, "&Solve", {{"Optimize Node No.", 0}, {"Optimize Element No.", 0}, {nullptr, 0}, {"Integration Scheme...", 0}, {"Analysis Output Items...", 0}, {"Check Connectivity", 149}, {"Analysis Info", 0}, {nullptr, 0}, {"FEM Simulation", 132}, {nullptr, 0}, {"Register Process...", 0}, {"External Process", 0}, {"Auto Solve", 0}, {"Solve", 0}}},
    {896, nullptr, {{"Node", 0}, {"Element", 0}, {"Invalid Element", 0}}},
    {898, nullptr, {{"Node", 0}, {"Element", 0}, {"Invalid Element", 0}}},
    {899, "&Solve", {{"Optimize Element No.", 0}, {"Analysis Output Items...", 0}, {"Check Connectivity", 898}, {"Analysis Info", 0}, {"Solve", 0}}},
    {906, "&File", {{"&New...", 0}, {"&Open...", 0}, {"&Open Recent", 213}, {nullptr, 0}, {"&Save", 0}, {"Save As...", 0}, {"Save As Tessaron Data...", 0}, {"Save As Text", 0}, {"Save As Excel File", 214}, {nullptr, 0}, {"Project Setup...", 0}, {"Get &Info", 0}, {nullptr, 0}, {"Page Setup...", 0}, {"&Print", 0}, {nullptr, 0}, {"&Close", 0}, {"&Quit", 0}}},
    {907, "&View", {{"Get Preset View", 1138}, {"Set Custom View", 1135}, {"Get Custom View", 1136}, {"Save Updated View", 0}, {"Import View...", 0}, {"Export View...", 0}, {nullptr, 0}, {"&Mark Object Under Cursor", 0}, {"&Show Object Tip", 0}, {"Virtual Trackball", 0}, {"Full Screen Mode", 0}, {nullptr, 0}, {"Attribute Assignment", 1139}, {"Show Number", 1144}, {"Color Setting...", 0}, {"Hide", 941}}},
    {908, "&Solve", {{"Allowable Stress Analysis", 0}, {"Limit State Analysis", 0}, {"Dynamic Analysis", 0}, {"Stability(Buckling) Analysis", 0}, {"Performance Analysis", 0}, {"Performance Analysis Results", 0}, {nullptr, 0}, {"Site Measurement", 0}, {"Site Records Replay", 0}, {"Site Records List", 0}}},
    {909, "Diagram", {{"Axial Force", 0}, {"Shear Force Y", 0}, {"Shear Force Z", 0}, {"Torsional Moment", 0}, {"Bending Moment Y", 0}, {"Bending Moment Z", 0}, {"Reaction", 0}, {"Deformed Shape", 0}, {"Nodal Values", 0}, {"Overloading Status", 0}, {"Dynamic Response", 1145}, {"Buckling Mode", 0}, {"Contour...", 0}, {nullptr, 0}, {"Clear Diagram", 0}, {"Redraw Diagram", 0}, {"Diagram Window", 0}, {"Adjust Diagram Scale", 0}, {"Separate Diagram", 0}, {"Search Displayed Value...", 0}, {"Range of Data Values", 0}, {nullptr, 0}, {"Diagram Display Options...", 0}, {"Show Contour Scale", 0}}},
    {916, "&File", {{"새 프로젝트...", 0}, {"열기...", 0}, {"최근 프로젝트", 213}, {nullptr, 0}, {"저장", 0}, {"다른 이름으로 저장...", 0}, {"Tessaron 파일로 저장...", 0}, {"텍스트로 저장...", 0}, {"엑셀 파일로 저장", 215}, {nullptr, 0}, {"프로젝트 설정...", 0}, {"프로젝트 정보", 0}, {nullptr, 0}, {"페이지설정...", 0}, {"프린트", 0}, {nullptr, 0}, {"프로젝트 닫기", 0}, {"프로그램 종료", 0}}},
    {917, "&보기", {{"기본 보기 적용", 2138}, {"사용자 보기 설정", 2135}, {"사용자 보기 적용", 2136}, {"현재 보기 저장", 0}, {"보기 파일 읽어 들이기...", 0}, {"파일에 보기 저장...", 0}, {nullptr, 0}, {"커서 아래 선분 표시", 0}, {"커서 아래 선분 정보", 0}, {"가상 트랙볼", 0}, {"전체 스크린 모드", 0}, {nullptr, 0}, {"속성 부여 상태", 2139}, {"번호 보기", 2144}, {"색상 설정...", 0}, {"숨기기", 942}}},
    {918, "&해석", {{"허용응력 해석", 0}, {"한계상태 해석", 0}, {"동적 해석", 0}, {"좌굴 해석", 0}, {"성능 해석", 0}, {"성능 해석 결과 보기", 0}, {nullptr, 0}, {"현장 계측", 0}, {"현장 기록 재생", 0}, {"현장 기록 리스트", 0}}},
    {919, "다이아그램", {{"축방향력", 0}, {"Y방향 전단력", 0}, {"Z방향 전단력", 0}, {"비틂 모멘트", 0}, {"Y축 굽힘 모멘트", 0}, {"Z축 굽힘 모멘트", 0}, {"반력", 0}, {"변형된 형상", 0}, {"절점값", 0}, {"과부하 상태", 0}, {"동적 거동", 2145}, {"좌굴 모드", 0}, {"등고선 이미지...", 0}, {nullptr, 0}, {"다이아그램 지우기", 0}, {"다이아그램 다시 그리기", 0}, {"다이아그램 윈도우", 0}, {"다이아그램 축척 조정", 0}, {"다이아그램 분리", 0}, {"표시된 값 검색...", 0}, {"데이터 값 범위", 0}, {nullptr, 0}, {"다이아그램 표시 옵션...", 0}, {"등고선 스케일 보기", 0}}},
    {920, "&Help", {{"Online Manual", 0}, {"Screen Demo", 0}, {nullptr, 0}, {"About", 0}, {"Update History", 0}, {"Recent File Management", 0}}},
    {926, "&Help", {{"Online Manual (Tessaron)", 0}, {"Online Manual (Drizmet)", 0}, {"Screen Demo", 0}, {nullptr, 0}, {"About Tessaron", 0}, {"About Drizmet", 0}, {nullptr, 0}, {"Halvorn Home Page", 0}, {"Internet Support", 0}}},
    {927, "Help", {{"Switch to Korean", 0}, {"About Brenlow", 0}, {"Design Configuration", 0}, {"Preferences...", 0}}},
    {928, "도움", {{"영문 표시 전환", 0}, {"Brenlow 정보", 0}, {"설계 개요", 0}, {"환경설정...", 0}}},
    {929, "&Graphic", {{"&Wireframe", 0}, {"&Hidden Removed", 0}, {"Hidden Removed(Translucent)", 0}, {"&Shaded Image(Frame)", 0}, {"Shaded Image(Surface)", 0}, {"Shading Options...", 0}, {nullptr, 0}, {"Ground Plane", 0}, {"Shadow", 0}, {"Solid Ground Model", 1143}, {nullptr, 0}, {"Perspective", 0}, {"Camera View", 0}, {"Depth Queuing color", 0}, {"Clipping Plane", 1141}, {nullptr, 0}, {"Light Source Direction", 0}, {"Light Source", 0}, {"Sunshine Analysis", 0}, {"Length Direction", 0}, {nullptr, 0}, {"Apply OpenGL(Diagram)", 0}}},
    {930, "&그래픽", {{"와이어 프레임", 0}, {"은선 제거", 0}, {"은선 제거 (반투명)", 0}, {"음영 이미지(골조)", 0}, {"음영 이미지(면)", 0}, {"음영 이미지 옵션...", 0}, {nullptr, 0}, {"지표면 표시", 0}, {"그림자 표시", 0}, {"지반 모델 표시", 2143}, {nullptr, 0}, {"원근 투영", 0}, {"카메라 보기", 0}, {"깊이감 색조", 0}, {"절단면 설정", 2141}, {nullptr, 0}, {"광원방향 표시", 0}, {"광원 설정", 0}, {"일조 분석", 0}, {"종방향 설정", 0}, {nullptr, 0}, {"OpenGL 적용(다이아그램)", 0}}},
    {941, nullptr, {{"Show All", 0}, {"3D Solid(Selected Part)", 0}, {"3D Solid(Soil Ground)", 0}, {"3D Solid(Concrete Pedestal)", 0}, {"Transparency for Soil Ground", 0}, {"Rafters", 0}, {"Subsidiary Rafters", 0}, {"Purlins", 0}, {"Truss Members", 0}, {"Pillar", 0}, {"Buttress", 0}, {"Stringer", 0}, {"Gate", 0}}},
    {942, nullptr, {{"숨기기 취소", 0}, {"3D 솔리드(선택부분)", 0}, {"3D 솔리드(흙지반)", 0}, {"3D 솔리드(콘트리트 지지대)", 0}, {"지반 반투명하게 보이기", 0}, {"서까래", 0}, {"보조 서까래", 0}, {"도리", 0}, {"트러스 부재", 0}, {"기둥", 0}, {"지지대", 0}, {"세로보", 0}, {"출입문", 0}}},
    {1135, nullptr, {{"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0}}},
    {1136, nullptr, {{"Initial", 0}, {"Last Saved", 0}, {"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0}, {"Transition from 1 to 2", 0}, {"Number of trans frames...,", 0}}},
    {1138, nullptr, {{"Front", 0}, {"Back", 0}, {"Top", 0}, {"Bottom", 0}, {"Flipped Bottom", 0}, {"Left", 0}, {"Right", 0}, {"Overturned Left", 0}, {"Overturned Right", 0}, {nullptr, 0}, {"(1,1,1)", 0}, {"(1,1,-1)", 0}, {"(1,-1,1)", 0}, {"(1,-1,-1)", 0}, {"(-1,1,1)", 0}, {"(-1,1,-1)", 0}, {"(-1,-1,1)", 0}, {"(-1,-1,-1)", 0}}},
    {1139, nullptr, {{"Element Property", 0}, {"Boundary Condition", 0}, {"Load Condition", 0}, {"Load Direction", 0}, {"Load Value Text", 0}}},
    {1140, nullptr, {{"Display", 0}, {"Animate", 0}, {"Restore", 0}}},
    {1141, nullptr, {{"Unapply", 0}, {"Total Scene", 0}, {"Normal to X axis", 0}, {"Normal to Y axis", 0}, {"Normal to Z axis", 0}, {nullptr, 0}, {"Rafter, Purlin", 0}, {"Vinyl Cover", 0}, {"Ground Animation", 0}}},
    {1142, nullptr, {{"Wireframe", 0}, {"Shaded Image(Frame)", 0}, {"Shaded Image(Surface)", 0}, {"Hide Frame Rendering", 0}}},
    {1143, nullptr, {{"Hide Ground Model", 0}, {"Display Simple Ground Model", 0}, {"Display Ground Model As Mesh", 0}}},
    {1144, nullptr, {{"Node Number", 0}, {"Element Number", 0}, {"Remove Number", 0}, {nullptr, 0}, {"Merge Nodes", 0}}},
    {1145, nullptr, {{"History Response", 0}, {"Mode Shape", 0}}},
    {1411, nullptr, {{"On Selected Part", 0}, {"On Whole Window", 0}}},
    {2135, nullptr, {{"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0}}},
    {2136, nullptr, {{"최초 상태", 0}, {"마지막 저장 상태", 0}, {"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0}, {"1에서 2까지 프레임 연결", 0}, {"연결프레임 수...", 0}}},
    {2138, nullptr, {{"정면", 0}, {"배면", 0}, {"상", 0}, {"하", 0}, {"역하", 0}, {"좌", 0}, {"우", 0}, {"역좌", 0}, {"역우", 0}, {nullptr, 0}, {"(1,1,1)", 0}, {"(1,1,-1)", 0}, {"(1,-1,1)", 0}, {"(1,-1,-1)", 0}, {"(-1,1,1)", 0}, {"(-1,1,-1)", 0}, {"(-1,-1,1)", 0}, {"(-1,-1,-1)", 0}}},
    {2139, nullptr, {{"요소 성질", 0}, {"경계 조건", 0}, {"하중 조건", 0}, {"하중 방향", 0}, {"하중 수치 표시", 0}}},
    {2140, nullptr, {{"설정", 0}, {"애니메이션", 0}, {"복구", 0}}},
    {2141, nullptr, {{"설정 취소", 0}, {"전체 장면", 0}, {"  X축에 수직", 0}, {"  Y축에 수직", 0}, {"  Z축에 수직", 0}, {nullptr, 0}, {"서까래, 도리", 0}, {"비닐 피복", 0}, {"지반 애니메이션", 0}}},
    {2142, nullptr, {{"와이어 프레임", 0}, {"음영 이미지(골조)", 0}, {"음영 이미지(면)", 0}, {"숨김", 0}}},
    {2143, nullptr, {{"지반 모델 숨김", 0}, {"지반 모델 간단히 표시", 0}, {"지반 모델 메쉬 표시", 0}}},
    {2144, nullptr, {{"절점 번호", 0}, {"요소 번호", 0}, {"번호 제거", 0}, {nullptr, 0}, {"절점 병합", 0}}},
    {2145, nullptr, {{"동적 시간 이력", 0}, {"동적 모드", 0}}},
};
// clang-format on

class ProgramMenuContentsTest : public ProgramTest {};

// An item as the user sees it (or, for a submenu that no item names and so is never built,
// as its record holds it).
struct SeenItem {
    std::string text;
    bool separator;
    int submenu;
};

// The items of the menu with the number; false when the menu is neither built nor a
// submenu record left unbuilt.
bool seenItemsOf(int number, std::vector<SeenItem>* items)
{
    MenuHandle menu = findMenuHandleByNumber((int16_t)number);
    if (!menu)
        menu = platHeadlessFindMenu(gFrameWindow, number);
    if (menu) {
        int count = platGetMenuItemCount(menu);
        for (int i = 1; i <= count; i++) {
            PlatMenuItemView seen = {};
            platHeadlessGetMenuItem(menu, i, &seen);
            items->push_back({seen.text, seen.separator != 0, seen.submenu ? platGetMenuNumber(seen.submenu) : 0});
        }
        return true;
    }
    for (const MenuRecord* record = gMenuTable; record->number != 0; record++) {
        if (record->number != number || record->kind != kMenuKindSubmenu)
            continue;
        for (const MenuItemRecord* item = record->items; item->flags != kMenuListEnd; item++)
            items->push_back({item->text ? item->text : "", item->flags == kMenuItemSeparator, item->submenuNumber});
        return true;
    }
    return false;
}

// What differs between the menu and its expected contents, one line per difference.
std::string compareMenu(const ExpectedMenu& expected)
{
    std::string faults;
    const std::string menuName = "menu " + std::to_string(expected.number);
    for (const MenuRecord* record = gMenuTable; record->number != 0; record++)
        if (record->number == expected.number && expected.title && std::string(record->title) != expected.title)
            faults += menuName + " titled '" + record->title + "'\n";
    std::vector<SeenItem> items;
    if (!seenItemsOf(expected.number, &items))
        return faults + menuName + " not built\n";
    if (items.size() != expected.items.size())
        faults += menuName + ": " + std::to_string(items.size()) + " items, not " +
                  std::to_string(expected.items.size()) + "\n";
    for (size_t i = 0; i < items.size() && i < expected.items.size(); i++) {
        const ExpectedItem& want = expected.items[i];
        const SeenItem& seen = items[i];
        std::string where = menuName + " item " + std::to_string(i + 1);
        std::string text = want.text ? want.text : "";
        if (expected.number == kMenuHelp && i + 1 == 4)
            text = "About Tessaron"; // named for the module when the bar is built
        if (expected.number == kMenuView && i + 1 == 12)
            text = "Show Number"; // "Show Number" or "Hide Number" by the numbers shown
        if (!want.text && !seen.separator)
            faults += where + ": '" + seen.text + "' in place of a separator\n";
        else if (want.text && seen.text != text)
            faults += where + ": '" + seen.text + "', not '" + text + "'\n";
        if (seen.submenu != want.submenu)
            faults += where + ": submenu " + std::to_string(seen.submenu) + ", not " + std::to_string(want.submenu) + "\n";
    }
    return faults;
}

TEST_F(ProgramMenuContentsTest, EveryMenuHasItsItemsInTheirPlaces)
{
    std::string faults;
    std::vector<std::string> barTitles;
    step([&] {
        for (const ExpectedMenu& menu : kExpectedMenus) {
            if (menu.number == kMenuDivide || menu.number == 209 || menu.number == 213)
                continue; // filled at run time
            faults += compareMenu(menu);
        }
        MenuHandle bar = platGetMenu(gFrameWindow);
        for (int i = 0; bar && i < platGetMenuItemCount(bar); i++) {
            PlatMenuItemView title = {};
            platHeadlessGetMenuItem(bar, i + 1, &title);
            barTitles.push_back(title.text);
        }
    });
    runProgram();
    EXPECT_EQ(faults, "");
    // The general module's bar begins with File and ends with Help.
    ASSERT_FALSE(barTitles.empty());
    EXPECT_EQ(barTitles.front(), "File");
    EXPECT_EQ(barTitles.back(), "Help");
}

} // namespace
