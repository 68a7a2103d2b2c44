#pragma once

namespace prints::students {

class QVALSTAL;

// The end of a student list, after its closing line: the totals line of the counters the line
// builders filled ("TOTALI:"), and the footer: the footnotes when "Stampa Note" is ticked, the date
// and kind of the print, and the legend ("RUBRICA:") of the abbreviated titles of the chosen
// curriculum, enrolment and miscellaneous fields. Errors go to the caller.
void Stampa_Totali(QVALSTAL& f);
void Stampa_Fine_Pagina(QVALSTAL& f);

}  // namespace prints::students
