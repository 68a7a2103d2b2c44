/*
 * Holds the fixed lists from which sample data can be composed: municipalities, health
 * authorities, schools, names and streets. Each function builds its list on the first call, keeps
 * it in a local static and returns a constant reference to it, so later calls cost nothing and the
 * reference stays valid while the program runs. The lists are linked by their values: provinces
 * join municipalities to health authorities, and seat ids join schools to the students' seats.
 * Code that picks by position gets different values if entries are moved or inserted.
 */
#include "voved/demo_dati.h"

namespace voved::dati {

// Each entry gives the code, name, province, postal code and the code that Italian tax codes use
// for the place of birth. The codes are text because leading zeros count: "06121" as a number
// would become 6121. Perugia has to stay first, and new entries need a code not yet used.
const QList<Comune>& comuni() {
  // The school stands in Perugia (first entry); the others are places of birth and residence. The
  // host numbers its municipalities with codes of its own, four characters long.
  static const QList<Comune> elenco = {
      {"0001", "PERUGIA", "PG", "06121", "G478"},
      {"0002", "ASSISI", "PG", "06081", "A475"},
      {"0003", "FOLIGNO", "PG", "06034", "D653"},
      {"0004", "PASSIGNANO SUL TRASIMENO", "PG", "06065", "G308"},
      {"0005", "SPOLETO", "PG", "06049", "I921"},
      {"0006", "TERNI", "TR", "05100", "L117"},
      {"0007", "ROMA", "RM", "00118", "H501"},
      {"0008", "MILANO", "MI", "20121", "F205"},
      {"0009", "NAPOLI", "NA", "80121", "F839"},
      {"0010", "TORINO", "TO", "10121", "L219"},
      {"0011", "PALERMO", "PA", "90121", "G273"},
      {"0012", "BARI", "BA", "70121", "A662"},
      {"0013", "FIRENZE", "FI", "50121", "D612"},
      {"0014", "BOLOGNA", "BO", "40121", "A944"},
      {"0015", "LECCE", "LE", "73100", "E506"},
      {"0016", "SALERNO", "SA", "84121", "H703"},
      {"0017", "ANCONA", "AN", "60121", "A271"},
      {"0018", "CAGLIARI", "CA", "09121", "B354"},
      {"0019", "CATANIA", "CT", "95121", "C351"},
      {"0020", "PESCARA", "PE", "65121", "G482"},
      {"0021", "SIENA", "SI", "53100", "I726"},
      {"0022", "AREZZO", "AR", "52100", "A390"},
      {"0023", "VITERBO", "VT", "01100", "M082"},
      {"0024", "REGGIO DI CALABRIA", "RC", "89121", "H224"},
  };
  return elenco;
}

// Keyed by province, with exactly one entry for each province found in comuni(): the five
// municipalities in PG share the first one. A municipality in a new province needs an entry here
// too, or a search by its province finds nothing. The second value is text, since "080" would lose
// its zero as a number.
const QList<AziendaSanitaria>& aziendeSanitarie() {
  static const QList<AziendaSanitaria> elenco = {
      {"PG", "201", "AZIENDA USL UMBRIA 1"},
      {"TR", "202", "AZIENDA USL UMBRIA 2"},
      {"RM", "120", "ASL ROMA 1"},
      {"MI", "321", "ATS DELLA CITTA' METROPOLITANA DI MILANO"},
      {"NA", "150", "ASL NAPOLI 1 CENTRO"},
      {"TO", "301", "ASL CITTA' DI TORINO"},
      {"PA", "206", "ASP PALERMO"},
      {"BA", "160", "ASL BARI"},
      {"FI", "901", "AZIENDA USL TOSCANA CENTRO"},
      {"BO", "080", "AZIENDA USL DI BOLOGNA"},
      {"LE", "166", "ASL LECCE"},
      {"SA", "153", "ASL SALERNO"},
      {"AN", "110", "AST ANCONA"},
      {"CA", "108", "ASL CAGLIARI"},
      {"CT", "191", "ASP CATANIA"},
      {"PE", "103", "ASL PESCARA"},
      {"SI", "902", "AZIENDA USL TOSCANA SUD EST"},
      {"AR", "903", "AZIENDA USL TOSCANA SUD EST - AREZZO"},
      {"VT", "125", "ASL VITERBO"},
      {"RC", "205", "ASP REGGIO CALABRIA"},
  };
  return elenco;
}

// The third value is the kind of school: IC for a whole institute, AA infant, EE primary, MM lower
// secondary, SS upper secondary. The fourth is the seat id and is set only for the institute
// itself and its four schools; the others have nullptr, so test it before using it as an id. Seats
// "0002" to "0005" carry the same codes as the table in demo_curricoli.cpp, and a change to one
// must be made in both.
const QList<ScuolaServizio>& scuoleDiServizio() {
  static const QList<ScuolaServizio> elenco = {
      {"PGIC81200X", "I.C. PERUGIA 12 \"G. PASCOLI\"", "IC", "0001"},
      {"PGAA81201T", "INFANZIA \"IL GIRASOLE\" - I.C. PERUGIA 12", "AA", "0002"},
      {"PGEE812012", "PRIMARIA \"GIOVANNI PASCOLI\" - I.C. PERUGIA 12", "EE", "0003"},
      {"PGEE812023", "PRIMARIA \"SAN SISTO\" - I.C. PERUGIA 12", "EE", "0004"},
      {"PGMM812011", "SECONDARIA I GRADO \"A. FOGAZZARO\" - I.C. PERUGIA 12", "MM", "0005"},
      {"PGIC81100L", "I.C. PERUGIA 11", "IC", nullptr},
      {"PGEE81101Q", "PRIMARIA \"SAN MARCO\" - I.C. PERUGIA 11", "EE", nullptr},
      {"PGMM81101P", "SECONDARIA I GRADO \"G. CARDUCCI\" - I.C. PERUGIA 11", "MM", nullptr},
      {"PGAA80801X", "INFANZIA \"L'AQUILONE\" - I.C. CORCIANO", "AA", nullptr},
      {"PGEE80802R", "PRIMARIA \"DON MILANI\" - I.C. CORCIANO", "EE", nullptr},
      {"PGMM80401B", "SECONDARIA I GRADO \"DANTE ALIGHIERI\" - FOLIGNO", "MM", nullptr},
      {"PGMM82501D", "SECONDARIA I GRADO \"SAN PAOLO\" - PERUGIA", "MM", nullptr},
      {"TRMM80601V", "SECONDARIA I GRADO \"B. BRIN\" - TERNI", "MM", nullptr},
      {"PGPS03000B", "LICEO SCIENTIFICO \"G. ALESSI\" - PERUGIA", "SS", nullptr},
      {"PGTD01000E", "I.T.E. \"VITTORIO EMANUELE II\" - PERUGIA", "SS", nullptr},
  };
  return elenco;
}

// Upper case, with blanks and apostrophes in some entries, such as "DE LUCA" and "D'ANGELO". Code
// that splits a full name at blanks or places a surname in quoted text has to allow for both.
const QList<QString>& cognomi() {
  static const QList<QString> elenco = {
      "ROSSI",   "RUSSO",    "FERRARI",    "ESPOSITO",   "BIANCHI",    "ROMANO",   "COLOMBO",
      "RICCI",   "MARINO",   "GRECO",      "BRUNO",      "GALLO",      "CONTI",    "DE LUCA",
      "MANCINI", "COSTA",    "GIORDANO",   "RIZZO",      "LOMBARDI",   "MORETTI",  "BARBIERI",
      "FONTANA", "SANTORO",  "MARIANI",    "RINALDI",    "CARUSO",     "FERRARA",  "GALLI",
      "MARTINI", "LEONE",    "LONGO",      "GENTILE",    "MARTINELLI", "VITALE",   "LOMBARDO",
      "SERRA",   "COPPOLA",  "DE SANTIS",  "D'ANGELO",   "MARCHETTI",  "PARISI",   "VILLA",
      "CONTE",   "FERRO",    "FABBRI",     "BIANCO",     "MARINI",     "GRASSO",   "VALENTINI",
      "MESSINA", "SALA",     "DE ANGELIS", "GATTI",      "PELLEGRINI", "PALUMBO",  "SANNA",
      "FARINA",  "RIZZI",    "MONTI",      "CATTANEO",   "MORELLI",    "AMATO",    "SILVESTRI",
      "MAZZA",   "TESTA",    "GRASSI",     "PELLEGRINO", "CARBONE",    "GIULIANI", "BENEDETTI",
      "BARONE",  "ROSSETTI", "CAPUTO",     "MONTANARI",  "GUERRA",     "PALMIERI", "BERNARDI",
      "MARTINO", "FIORE",    "DELL'ORTO",
  };
  return elenco;
}

// "NICCOLÒ" has a letter outside ASCII. QString reads these literals as UTF-8, so the file must be
// saved in that encoding or the name comes out garbled.
const QList<QString>& nomiMaschili() {
  static const QList<QString> elenco = {
      "MARCO",    "GIUSEPPE", "ANTONIO",   "GIOVANNI", "MARIO",   "LUIGI",    "FRANCESCO", "ANGELO",
      "VINCENZO", "PIETRO",   "SALVATORE", "CARLO",    "FRANCO",  "DOMENICO", "BRUNO",     "PAOLO",
      "MICHELE",  "GIORGIO",  "ALDO",      "SERGIO",   "LUCA",    "ANDREA",   "MATTEO",    "ALESSANDRO",
      "LORENZO",  "LEONARDO", "TOMMASO",   "RICCARDO", "EDOARDO", "NICCOLÒ",  "GABRIELE",  "FEDERICO",
      "DAVIDE",   "SIMONE",   "STEFANO",   "ROBERTO",  "FABIO",   "CLAUDIO",  "MASSIMO",   "ENRICO",
  };
  return elenco;
}

// "ANNA MARIA" is a single entry with a blank inside, so a given name cannot be assumed to be one
// word. Kept apart from the male names so that the name can agree with the sex of the person.
const QList<QString>& nomiFemminili() {
  static const QList<QString> elenco = {
      "MARIA",   "ANNA",       "GIUSEPPINA", "ROSA",       "ANGELA",     "GIOVANNA", "TERESA",  "LUCIA",
      "CARMELA", "CATERINA",   "FRANCESCA",  "ANNA MARIA", "ANTONIETTA", "CARLA",    "ELENA",   "CONCETTA",
      "RITA",    "MARGHERITA", "SARA",       "PAOLA",      "SOFIA",      "GIULIA",   "AURORA",  "ALICE",
      "GINEVRA", "EMMA",       "GIORGIA",    "BEATRICE",   "CHIARA",     "MARTINA",  "ALESSIA", "FEDERICA",
      "SILVIA",  "VALENTINA",  "LAURA",      "MONICA",     "BARBARA",    "DANIELA",  "SIMONA",  "ILARIA",
  };
  return elenco;
}

// Each entry includes the kind of street but no house number, municipality or postal code, so a
// full address needs those added; comuni() has the last two.
const QList<QString>& vie() {
  static const QList<QString> elenco = {
      "VIA ROMA",         "VIA GARIBALDI",     "CORSO VANNUCCI", "VIA MAZZINI",  "VIA DANTE ALIGHIERI",
      "VIA XX SETTEMBRE", "PIAZZA MATTEOTTI",  "VIA DEI PRIORI", "VIA CAVOUR",   "VIA GRAMSCI",
      "VIA DELLA PACE",   "VIA SAN FRANCESCO", "VIALE EUROPA",   "VIA MARCONI",  "VIA VERDI",
      "VIA PASCOLI",      "VIA FOSCOLO",       "VIA DEL LAVORO", "VIA LEOPARDI", "PIAZZA ITALIA",
  };
  return elenco;
}

}  // namespace voved::dati
