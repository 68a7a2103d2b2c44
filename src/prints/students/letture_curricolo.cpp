#include "prints/students/letture_curricolo.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "prints/students/codici_alunni.h"
#include "prints/students/qvalstal.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <array>
#include <functional>
#include <optional>

namespace prints::students {

namespace {

const QString kSubLeggiCurricolo = QStringLiteral("Leggi_Curricolo_Alunni");
const QString kSubLeggiIscrizioni = QStringLiteral("Leggi_Iscrizioni_Alunni");

// One step of a reader. A column the result lacks and a null value where a value is needed skip
// the step without a word; any other error is shown, and the reader goes on with its next step.
void passo(QVALSTAL& f, const QString& nomeSub, const std::function<void()>& azione) {
  try {
    azione();
  } catch (const platform::Errore& e) {
    if (e.numero() == platform::codici::ElementoNonTrovato ||
        e.numero() == platform::codici::UsoNonValidoNull)
      return;
    shell::Mostra_Errore_Sub(f.ambiente(), nomeSub, e);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(f.ambiente(), nomeSub, e);
  }
}

// A value that is not null as a whole number: a text that is no number is error 13.
int interoDi(const QVariant& v) {
  bool ok = false;
  const double numero = Valore_Testo(v.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')), &ok);
  if (!ok) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  if (numero < -32768.5 || numero >= 32767.5) throw platform::Errore(platform::codici::Overflow);
  return int(qRound(numero));
}

// A column taken as a whole number: null is error 94, a text that is no number error 13.
int intero(const platform::db::Recordset& rs, const char* colonna) {
  const QVariant& v = Valore_Campo(rs, colonna);
  if (v.isNull()) throw platform::Errore(platform::codici::UsoNonValidoNull);
  return interoDi(v);
}

// The same where a null only ends the step without a word: nothing, instead of an error 94 thrown
// for every row without the value.
std::optional<int> interoSe(const platform::db::Recordset& rs, const char* colonna) {
  const QVariant& v = Valore_Campo(rs, colonna);
  if (v.isNull()) return std::nullopt;
  return interoDi(v);
}

// A column taken as text: null is error 94.
QString testo(const platform::db::Recordset& rs, const char* colonna) {
  const QVariant& v = Valore_Campo(rs, colonna);
  if (v.isNull()) throw platform::Errore(platform::codici::UsoNonValidoNull);
  return platform::text::valueToText(v);
}

// The school chosen on the window (its first four characters), empty for none.
QString scuolaSceltaCurricolo(const QVALSTAL& f) {
  const QString voce = f.Scuola_Sel.text();
  return voce.isEmpty() ? QString() : voce.left(4);
}

}  // namespace

namespace {

// The class or the course that the record filter keeps alone, as it compares them, and the run's
// reads can be narrowed to: under attendance state "0" or "1", the class chosen (a student whose
// situation has no class passes too) or, without one, the course chosen (the first four characters
// of the item; a situation without a course fails). Nothing when the filter keeps neither, or the
// reads cannot be narrowed on this database (only SQLite read directly). Whom the narrowed read
// leaves out is checked on his own rows by our reading (fuoriDallaScelta).
struct Scelta_Del_Filtro {
  const char* colonna;
  QString valore;
  // Whether a situation without the value passes.
  bool nulloPassa;
  QString chiave() const { return QString::fromLatin1(colonna) + QChar(0x1f) + valore; }
};

std::optional<Scelta_Del_Filtro> sceltaDelFiltro(QVALSTAL& f) {
  const QString& stato = f.Stato_Selezionato;
  if (stato != QLatin1String("0") && stato != QLatin1String("1")) return std::nullopt;
  if (f.ambiente().connessione().backend() != platform::db::Backend::Sqlite) return std::nullopt;
  std::optional<Scelta_Del_Filtro> scelta;
  if (!f.Classe_Sel.text().isEmpty()) {
    // An item without its code is the filter's own error, told there.
    const int indice = f.Classe_Sel.listIndex();
    if (indice < 0 || indice >= int(f.Id_Classi.size())) return std::nullopt;
    scelta = Scelta_Del_Filtro{"fs_sit_cla_id", f.Id_Classi[std::size_t(indice)], true};
  } else {
    const QString corso = f.Corso_Sel.text().left(4);
    if (corso.isEmpty()) return std::nullopt;
    scelta = Scelta_Del_Filtro{"fs_sit_cso_id", corso, false};
  }
  return scelta;
}

// The condition that keeps only the students with a row of the selected year that the database
// takes for the class or course of `scelta`: by its own comparison, which takes at least every row
// of that exact code, and with every row whose value is kept as anything but text (and, where a
// situation without the value passes, without one). Its values go after `valori`.
QString soloDellaScelta(const Scelta_Del_Filtro& scelta, const QString& anno, QVariantList& valori) {
  const QString colonna = QStringLiteral("c.") + QString::fromLatin1(scelta.colonna);
  valori << anno << scelta.valore;
  return QStringLiteral(
             " WHERE EXISTS (SELECT 1 FROM tb_alu_sit c WHERE c.fs_sit_alu_id = a.fs_alu_id "
             "AND c.fs_sit_as = ? AND (") +
         colonna + QStringLiteral(" = ? OR typeof(") + colonna +
         (scelta.nulloPassa ? QStringLiteral(") <> 'text'))")
                            : QStringLiteral(") NOT IN ('text', 'null')))"));
}

// The run's read of the school situations of the selected year, of every student, with all their
// columns: one block each, in the order of their number; the database marks the rows at the chosen
// school (0) and those of the attendance state chosen (1). A student without such rows is named
// once, without rows. With a `scelta`, only the students soloDellaScelta keeps are named.
const output::Righe_Per_Chiave* situazioniDellAnno(QVALSTAL& f, output::Memo_Letture& memo,
                                                   const Scelta_Del_Filtro* scelta) {
  const QString scuola = scuolaSceltaCurricolo(f);
  const QString anno = f.Anno_Sc1.text();
  QVariantList valori = scuola.isEmpty() ? QVariantList{} : QVariantList{scuola};
  valori << f.Stato_Selezionato << anno;
  const QString dove = scelta ? soloDellaScelta(*scelta, anno, valori) : QString();
  return memo.righe(
      f.ambiente().connessione(),
      QStringLiteral("SELECT a.fs_alu_id, ") +
          (scuola.isEmpty() ? QStringLiteral("1")
                            : QStringLiteral("CASE WHEN s.fs_sit_sc_id = ? THEN 1 ELSE 0 END")) +
          QStringLiteral(", CASE WHEN s.fs_sit_flg_act = ? THEN 1 ELSE 0 END, s.* "
                         "FROM tb_alu_alunni a LEFT JOIN tb_alu_sit s ON s.fs_sit_alu_id = a.fs_alu_id "
                         "AND s.fs_sit_as = ?") +
          dove + QStringLiteral(" ORDER BY a.fs_alu_id, s.fs_sit_as, s.fs_sit_progr"),
      valori, 2);
}

// The run's read of every school situation of every student at the chosen school (all without
// one), of every year, with only what the walk of the curriculum reads on the way to the selected
// year: its year, credit and number. In school-year order and, within a year, in the order of their
// number, as the table's key gives them. With `scelte`, also what the record filter's tests of
// attendance, class, class year, section and course read: the rows of the selected year that the
// student the read of the year narrowed to the filter's choice leaves out needs.
const output::Righe_Per_Chiave* percorsiDellaCorsa(QVALSTAL& f, output::Memo_Letture& memo, bool scelte) {
  const QString scuola = scuolaSceltaCurricolo(f);
  return memo.righe(
      f.ambiente().connessione(),
      QStringLiteral("SELECT a.fs_alu_id, s.fs_sit_alu_id, s.fs_sit_as, s.fi_sit_cr_sco, s.fs_sit_progr") +
          (scelte ? QStringLiteral(", s.fs_sit_flg_act, s.fs_sit_cso_id, s.fs_sit_cla_id, s.fi_sit_cso_anno, "
                                   "s.fs_sit_sez")
                  : QString()) +
          QStringLiteral(" FROM tb_alu_alunni a LEFT JOIN tb_alu_sit s ON s.fs_sit_alu_id = a.fs_alu_id") +
          (scuola.isEmpty() ? QString() : QStringLiteral(" AND s.fs_sit_sc_id = ?")) +
          QStringLiteral(" ORDER BY a.fs_alu_id, s.fs_sit_as, s.fs_sit_progr"),
      scuola.isEmpty() ? QVariantList{} : QVariantList{scuola}, 0);
}

// The run's reads above, found once per run for the school, year, attendance state and class or
// course chosen instead of by making their query again for every student: the memory gives the same
// read for the same query and values until the run ends, and drops this with it.
enum class Lettura_Corsa { Percorsi, Dell_Anno, Percorsi_Con_Scelte, Della_Scelta };

struct Situazioni_Corsa {
  struct Lettura {
    bool fatta = false;
    QString scuola;
    QString anno;
    QString stato;
    QString scelta;
    const output::Righe_Per_Chiave* righe = nullptr;
  };
  std::array<Lettura, 4> letture;
};

const output::Righe_Per_Chiave* letturaDellaCorsa(QVALSTAL& f, output::Memo_Letture& memo,
                                                  Lettura_Corsa quale,
                                                  const Scelta_Del_Filtro* scelta = nullptr) {
  const auto leggi = [&]() -> const output::Righe_Per_Chiave* {
    switch (quale) {
      case Lettura_Corsa::Percorsi: return percorsiDellaCorsa(f, memo, false);
      case Lettura_Corsa::Percorsi_Con_Scelte: return percorsiDellaCorsa(f, memo, true);
      case Lettura_Corsa::Dell_Anno: return situazioniDellAnno(f, memo, nullptr);
      case Lettura_Corsa::Della_Scelta: return situazioniDellAnno(f, memo, scelta);
    }
    return nullptr;
  };
  Situazioni_Corsa* corsa = memo.dellaCorsa<Situazioni_Corsa>();
  if (corsa == nullptr) return leggi();
  Situazioni_Corsa::Lettura& l = corsa->letture[std::size_t(quale)];
  const QString scuola = scuolaSceltaCurricolo(f);
  const QString annoScelto = f.Anno_Sc1.text();
  const QString chiave = quale == Lettura_Corsa::Della_Scelta && scelta ? scelta->chiave() : QString();
  if (!l.fatta || l.scuola != scuola || l.anno != annoScelto || l.stato != f.Stato_Selezionato ||
      l.scelta != chiave)
    l = {true, scuola, annoScelto, f.Stato_Selezionato, chiave, leggi()};
  return l.righe;
}

// The rows of the selected year narrowed to the class or course the filter keeps alone, with the
// walks of every student that hold what the filter reads of the rows of the students it leaves
// out; made when `fare` is set, otherwise only when the run has made them already. Nothing when the
// filter keeps neither, or either read cannot be made: then today's whole reads answer.
struct Letture_Della_Scelta {
  const output::Righe_Per_Chiave* percorsi = nullptr;
  const output::Righe_Per_Chiave* intere = nullptr;
  Scelta_Del_Filtro scelta;
};

std::optional<Letture_Della_Scelta> lettureDellaScelta(QVALSTAL& f, output::Memo_Letture& memo, bool fare) {
  const std::optional<Scelta_Del_Filtro> scelta = sceltaDelFiltro(f);
  if (!scelta) return std::nullopt;
  if (!fare) {
    const Situazioni_Corsa* corsa = memo.dellaCorsa<Situazioni_Corsa>();
    if (corsa == nullptr) return std::nullopt;
    const auto& p = corsa->letture[std::size_t(Lettura_Corsa::Percorsi_Con_Scelte)];
    const auto& d = corsa->letture[std::size_t(Lettura_Corsa::Della_Scelta)];
    if (!p.fatta || !d.fatta || d.scelta != scelta->chiave()) return std::nullopt;
  }
  const output::Righe_Per_Chiave* intere = letturaDellaCorsa(f, memo, Lettura_Corsa::Della_Scelta, &*scelta);
  const output::Righe_Per_Chiave* percorsi =
      intere ? letturaDellaCorsa(f, memo, Lettura_Corsa::Percorsi_Con_Scelte) : nullptr;
  if (!intere || !percorsi) return std::nullopt;
  return Letture_Della_Scelta{percorsi, intere, *scelta};
}

// Whether the current row is of the year `anno` as the curriculum reader reads it: its year's text.
bool rigaDellAnno(const platform::db::Recordset& righe, const QString& anno) {
  const QVariant& v = Valore_Campo(righe, "fs_sit_as");
  return v.isValid() && !v.isNull() && platform::text::valueToText(v) == anno;
}

// Whether the student's walk shows, by our own reading, that the filter leaves him out: the row of
// the selected year the reader stops on (the first) has a class or course that is not the one
// chosen, or there is no such row. A row that our reading takes for the year but the database's
// comparison did not (a year or a code kept in another form than the text chosen) makes it unsure:
// then his whole rows are read as today.
// `righe` is the student's walk; it is left wherever the reading stopped.
bool fuoriDallaScelta(QVALSTAL& f, platform::db::Recordset& righe, const Scelta_Del_Filtro& scelta) {
  const QString annoScelto = f.Anno_Sc1.text();
  try {
    for (; !righe.eof(); righe.moveNext()) {
      if (!rigaDellAnno(righe, annoScelto)) continue;
      const QVariant& v = Valore_Campo(righe, scelta.colonna);
      return v.isValid() && !v.isNull() && platform::text::valueToText(v) != scelta.valore;
    }
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// The rows of `righe` whose year reads as `anno`, by their number as text; nothing when a number is
// missing or given twice, so that a row cannot be told from another. Leaves `righe` on its first row.
std::optional<QStringList> numeriDellAnno(platform::db::Recordset& righe, const QString& anno) {
  const QString colonnaAnno = QStringLiteral("fs_sit_as");
  const QString colonnaNumero = QStringLiteral("fs_sit_progr");
  // The positions found once for the rows of the run's read.
  const int posAnno = Posizione_Campo(righe, "fs_sit_as");
  const int posNumero = Posizione_Campo(righe, "fs_sit_progr");
  QStringList numeri;
  for (; !righe.eof(); righe.moveNext()) {
    const QVariant& annoRiga = righe.valueAt(posAnno, colonnaAnno);
    if (annoRiga.isNull() || platform::text::valueToText(annoRiga) != anno) continue;
    const QVariant& numero = righe.valueAt(posNumero, colonnaNumero);
    if (numero.isNull()) return std::nullopt;
    const QString testoNumero = platform::text::valueToText(numero);
    if (numeri.contains(testoNumero)) return std::nullopt;
    numeri << testoNumero;
  }
  if (righe.recordCount() > 0) righe.moveFirst();
  return numeri;
}

}  // namespace

std::optional<platform::db::Recordset> Situazioni_Della_Corsa(QVALSTAL& f, Situazioni quali) {
  if (f.Sost_Campi.isTicked()) return std::nullopt;
  output::Memo_Letture& memo = output::memo_letture(f.ambiente());
  if (!memo.attivo()) return std::nullopt;
  const QString alunno = Testo_Di(f.Alu, "fs_alu_id");
  if (quali == Situazioni::Della_Scuola) {
    const output::Righe_Per_Chiave* tutte = letturaDellaCorsa(f, memo, Lettura_Corsa::Percorsi);
    if (!tutte || !tutte->conosce(alunno)) return std::nullopt;
    return tutte->righe(alunno);
  }
  // The rows of a student that the run's read narrowed to the class or course names are his whole
  // rows.
  if (const auto scelta = lettureDellaScelta(f, memo, false); scelta && scelta->intere->conosce(alunno))
    return scelta->intere->righe(alunno, 1);
  // A student the read does not name (none in a run, whose students come from the same table) is
  // read on his own.
  const output::Righe_Per_Chiave* tutte = letturaDellaCorsa(f, memo, Lettura_Corsa::Dell_Anno);
  if (!tutte || !tutte->conosce(alunno)) return std::nullopt;
  return tutte->righe(alunno, 1);
}

std::optional<Situazioni_Curricolo> Curricolo_Della_Corsa(QVALSTAL& f, bool delFiltro) {
  if (f.Sost_Campi.isTicked()) return std::nullopt;
  output::Memo_Letture& memo = output::memo_letture(f.ambiente());
  if (!memo.attivo()) return std::nullopt;
  const QString alunno = Testo_Di(f.Alu, "fs_alu_id");
  const output::Righe_Per_Chiave* percorsi = nullptr;
  const output::Righe_Per_Chiave* anno = nullptr;
  // The walk fuoriDallaScelta has read already, which then serves as the student's walk.
  std::optional<platform::db::Recordset> percorsoLetto;
  if (const auto scelta = lettureDellaScelta(f, memo, delFiltro)) {
    if (scelta->intere->conosce(alunno)) {
      percorsi = scelta->percorsi;
      anno = scelta->intere;
    } else if (delFiltro) {
      try {
        percorsoLetto = scelta->percorsi->righe(alunno);
      } catch (const std::exception&) {
        // Unsure: his whole rows are read as today.
      }
      if (percorsoLetto && fuoriDallaScelta(f, *percorsoLetto, scelta->scelta)) {
        // A student the narrowed read leaves out, whose walk shows no row of the class or course:
        // the filter, which asked for it, leaves him out on the rows of the selected year in his
        // walk.
        percorsi = scelta->percorsi;
        anno = scelta->percorsi;
      } else {
        percorsoLetto.reset();
      }
    }
  }
  if (percorsi == nullptr) {
    percorsi = letturaDellaCorsa(f, memo, Lettura_Corsa::Percorsi);
    anno = letturaDellaCorsa(f, memo, Lettura_Corsa::Dell_Anno);
  }
  if (!percorsi || !anno || !percorsi->conosce(alunno) || !anno->conosce(alunno)) return std::nullopt;
  if (percorsoLetto && percorsoLetto->recordCount() > 0) percorsoLetto->moveFirst();
  // The rows at the chosen school: those of the year's mark, or the whole walk, which holds only them.
  Situazioni_Curricolo s{percorsoLetto ? std::move(*percorsoLetto) : percorsi->righe(alunno),
                         anno->righe(alunno, anno == percorsi ? -1 : 0)};
  // The two reads must tell the same rows of the selected year, in the same order: otherwise the
  // student is read on his own. The whole walk taken twice tells the same rows as itself.
  const QString annoScelto = f.Anno_Sc1.text();
  const auto numeriPercorso = numeriDellAnno(s.percorso, annoScelto);
  if (!numeriPercorso) return std::nullopt;
  if (anno != percorsi) {
    const auto numeriAnno = numeriDellAnno(s.dellAnno, annoScelto);
    if (!numeriAnno || *numeriPercorso != *numeriAnno) return std::nullopt;
  }
  return s;
}

void Leggi_Curricolo_Alunni(QVALSTAL& f, int& ok, QString& Id_Corso, int& Flag_Att, bool delFiltro) {
  f.Credito_Sco_Triennio = 0;
  ok = 1;
  if (f.Sit.isOpen()) {
    try {
      f.Sit.close();
    } catch (const platform::Errore&) {
      // A change left pending by an earlier step is dropped with the row set it belonged to.
    }
  }
  f.Sit = platform::db::Recordset();

  bool aperto = false;
  // In a run, Sit walks the rows with only their year and credit, and takes the full rows of the
  // selected year when it reaches it.
  std::optional<platform::db::Recordset> dellAnno;
  passo(f, kSubLeggiCurricolo, [&] {
    if (auto sit = Curricolo_Della_Corsa(f, delFiltro)) {
      f.Sit = std::move(sit->percorso);
      dellAnno = std::move(sit->dellAnno);
      aperto = true;
      return;
    }
    const QString scuola = scuolaSceltaCurricolo(f);
    QVariantList valori{Testo_Di(f.Alu, "fs_alu_id")};
    QString sql = QStringLiteral("SELECT * FROM tb_alu_sit WHERE fs_sit_alu_id = ?");
    if (!scuola.isEmpty()) {
      sql += QStringLiteral(" AND fs_sit_sc_id = ?");
      valori << scuola;
    }
    sql += QStringLiteral(" ORDER BY fs_sit_as");
    f.Sit = f.ambiente().connessione().query(sql, valori);
    aperto = true;
  });
  if (!aperto) {
    Flag_Att = 0;
    return;
  }

  const QString annoScelto = f.Anno_Sc1.text();
  const double anno = shell::Valore_Iniziale(annoScelto);
  while (!f.Sit.eof()) {
    const auto annoRiga = [&f] { return testo(f.Sit, "fs_sit_as"); };
    passo(f, kSubLeggiCurricolo, [&] {
      const QString as = annoRiga();
      bool numerico = false;
      const double valore = Valore_Testo(as.trimmed(), &numerico);
      const bool triennio = as == annoScelto || (numerico && (valore == anno - 1 || valore == anno - 2));
      if (!triennio) return;
      if (const auto credito = interoSe(f.Sit, "fi_sit_cr_sco")) f.Credito_Sco_Triennio += *credito;
    });
    if (Flag_Att == -1) {
      ok = 0;
      Flag_Att = 0;
      return;
    }
    bool annoSelezionato = false;
    passo(f, kSubLeggiCurricolo, [&] { annoSelezionato = annoRiga() == annoScelto; });
    if (annoSelezionato) {
      if (dellAnno) {
        // The same row among the full ones: the first of the selected year, as on the walk.
        passo(f, kSubLeggiCurricolo, [&] {
          platform::db::Recordset& righe = *dellAnno;
          while (!righe.eof() && !rigaDellAnno(righe, annoScelto)) righe.moveNext();
          f.Sit = std::move(righe);
        });
      }
      passo(f, kSubLeggiCurricolo, [&] {
        if (const auto attivo = interoSe(f.Sit, "fs_sit_flg_act")) Flag_Att = *attivo;
      });
      passo(f, kSubLeggiCurricolo, [&] {
        const QString corso = testo(f.Sit, "fs_sit_cso_id");
        if (!corso.isEmpty()) Id_Corso = corso;
      });
      ok = 0;
      return;
    }
    f.Sit.moveNext();
  }
  f.Sit.close();
  Flag_Att = 0;
}

void Leggi_Iscrizioni_Alunni(QVALSTAL& f, int& ok, QString& Id_Corso, int& Flag_Att) {
  ok = 1;
  if (f.Isc.isOpen()) {
    try {
      f.Isc.close();
    } catch (const platform::Errore&) {
      // As for Sit: a pending change goes with the row set.
    }
  }
  f.Isc = platform::db::Recordset();

  bool aperto = false;
  QString alunno;
  passo(f, kSubLeggiIscrizioni, [&] {
    alunno = Testo_Di(f.Alu, "fs_alu_id");
    const QString scuola = scuolaSceltaCurricolo(f);
    QVariantList valori{alunno};
    QString sql = QStringLiteral("SELECT * FROM tb_alu_iscr WHERE fs_iscr_alu_id = ?");
    if (Flag_Att != -1) {
      if (!scuola.isEmpty()) {
        sql += QStringLiteral(" AND fs_iscr_sc_id = ?");
        valori << scuola;
      } else {
        sql += QStringLiteral(" AND fs_iscr_as = ?");
        valori << f.Anno_Sc1.text();
      }
    }
    f.Isc = f.ambiente().connessione().query(sql, valori);
    aperto = true;
  });
  if (!aperto) return;

  const auto chiudi = [&f] {
    if (f.Isc.isOpen()) f.Isc.close();
  };
  if (f.Isc.eof()) {
    chiudi();
    return;
  }

  // Each test of the first row: false ends the read with ok 1. A test whose value is missing
  // fails, since the enrolment cannot be shown to fit.
  const auto prova = [&f](const std::function<bool()>& condizione) {
    bool esito = false;
    passo(f, kSubLeggiIscrizioni, [&] { esito = condizione(); });
    return esito;
  };
  const platform::db::Recordset& r = f.Isc;
  if (Flag_Att == -1 && prova([&] { return !r.text(QStringLiteral("fs_iscr_as")).isEmpty(); })) {
    ok = 0;
    chiudi();
    return;
  }
  const QString annoScelto = f.Anno_Sc1.text();
  const QString classe = f.Anno.text();
  const QString sezione = f.Sez.text();
  const bool adatta =
      prova([&] { return testo(r, "fs_iscr_as") == annoScelto; }) && prova([&] {
        if (testo(r, "fs_iscr_alu_id") != alunno) return false;
        if (Flag_Att != 0) return true;
        const QVariant frequenza = r.value(QStringLiteral("fs_iscr_freq"));
        return frequenza.isNull() || r.text(QStringLiteral("fs_iscr_freq")) != QLatin1String("1");
      }) &&
      (classe.isEmpty() ||
       prova([&] { return double(intero(r, "fi_iscr_anno")) == shell::Valore_Iniziale(classe); })) &&
      (sezione.isEmpty() || prova([&] { return testo(r, "fs_iscr_sez").toUpper() == sezione; }));
  if (adatta) {
    ok = 0;
    passo(f, kSubLeggiIscrizioni, [&] {
      const QString corso = testo(r, "fs_iscr_cso_id");
      if (!corso.isEmpty()) Id_Corso = corso;
    });
  }
  chiudi();
}

}  // namespace prints::students
