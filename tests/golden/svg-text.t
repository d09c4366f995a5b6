--svg text: TEXT at its insertion point in a frame of its height (40), the
font size such that a capital is that high, turned (50) and narrowed (41);
its %% codes for degree, plus-minus, diameter and percent read, the
underline switch dropped; \U+XXXX read; a byte that is not UTF-8 read as
Windows-1252; a control character shown as the replacement character; <, &
and " escaped. With a justification (72, 73) it stands at its second point,
anchored at its middle or end, the baseline moved to its middle or top;
71 & 2 mirrors it. MTEXT: its chunks (3) then its 1, formatting codes and
braces dropped, \P a new line, a stacked fraction as a/b; attached (71) by
its middle; its direction (11) turns it. A visible ATTRIB is drawn as a
TEXT; an invisible one (70 & 1) is not.
=== args
--svg
in
=== in.dxf escaped
  0
SECTION
  2
ENTITIES
  0
TEXT
 10
0
 20
0
 40
2
  1
a<b & "c" 90%%d %%p1 %%c5 100%%% %%uunder%%u
  0
TEXT
 10
0
 20
-5
 40
2
 50
90
 41
0.5
  1
caf\xE9 \\U+00E9t\xE9 \x01
  0
TEXT
 10
0
 20
-10
 11
20
 21
-10
 40
1
 72
1
 73
2
  1
centred
  0
TEXT
 10
0
 20
-12
 11
20
 21
-12
 40
1
 72
2
 73
3
 71
2
  1
right  two
  0
TEXT
 10
0
 20
-14
 11
20
 21
-14
 40
1
 72
5
  1
fit
  0
MTEXT
 10
30
 20
0
 40
2
 71
5
  3
{\\fArial|b1;Two} lines\\Pwith \\S1^2; and\\~
  1
\\H2x;\\Lthree}\\Pend
  0
MTEXT
 10
30
 20
-10
 40
1
 11
0
 21
1
 31
0
  1
up \\\\ {braces\\}
  0
ATTRIB
 10
0
 20
-20
 40
1
  2
TAG
  1
shown
  0
ATTRIB
 10
0
 20
-22
 40
1
  2
TAG
  1
hidden
 70
1
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-4.01169624 -6.34502957 57.4428389 27.8130778" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-4.01169624" y="-6.34502957" width="57.4428389" height="27.8130778" fill="#ffffff"/>
<g data-layer="0" color="#000000" stroke="currentColor">
<text transform="matrix(2 0 0 2 0 0)" font-size="1.45351" stroke="none" fill="currentColor">a&lt;b &amp; &quot;c&quot; 90° ±1 ⌀5 100% under</text>
<text transform="matrix(0 -1 2 0 0 5)" font-size="1.45351" stroke="none" fill="currentColor">café été �</text>
<text transform="matrix(1 0 0 1 20 10)" font-size="1.45351" text-anchor="middle" stroke="none" fill="currentColor" y="0.5">centred</text>
<text transform="matrix(-1 0 0 1 20 12)" font-size="1.45351" text-anchor="end" stroke="none" fill="currentColor" xml:space="preserve" y="1">right  two</text>
<text transform="matrix(1 0 0 1 0 14)" font-size="1.45351" stroke="none" fill="currentColor">fit</text>
<text transform="matrix(2 0 0 2 30 0)" font-size="1.45351" text-anchor="middle" stroke="none" fill="currentColor"><tspan x="0" y="-1.16666667">Two lines</tspan><tspan x="0" y="0.5">with 1/2 and three</tspan><tspan x="0" y="2.16666667">end</tspan></text>
<text transform="matrix(0 -1 1 0 30 10)" font-size="1.45351" stroke="none" fill="currentColor" y="1">up \ braces}</text>
<text transform="matrix(1 0 0 1 0 20)" font-size="1.45351" stroke="none" fill="currentColor">shown</text>
</g>
</svg>

