// The service-period section of the payroll print: the paid service periods of each pay summary,
// the first on the summary's line, the others on lines of their own under it, with their days
// summed for the totals block; and the absence and level lookups that it shares with the arrears.

#include "output/formatta.h"
#include "output/memo_letture.h"
#include "output/scelta_campi.h"
#include "payroll/letture_stipendi.h"
#include "payroll/sezioni_stipendi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace payroll {

namespace {

bool diversoDalRiepilogoPeriodo(const QVariant& riga, const QString& riepilogo) {
  return !riga.isNull() && platform::text::valueToText(riga) != riepilogo;
}

// The description or percentage of a catalogue code through the run's memory; `testo` stays as
// it came, with the procedure's message, when the code is not there.
void leggiCodice(platform::Ambiente& ambiente, const QString& tabella, const QString& chiave,
                 const QStringList& colonna, const QString& codice, const QString& nomeSub, QString& testo) {
  try {
    testo = Leggi_Codice_Corsa(ambiente, tabella, chiave, codice, colonna).testo(0);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
  }
}

// The descriptions of the absences and levels found in a run, by code: asked again on every period
// row. Only what was found is kept; a code not found is asked each time, so its message still comes.
struct Descrizioni_Periodi {
  QHash<QString, QString> assenze;
  QHash<QString, QString> livelli;
};

// As Leggi_Id_Assenza (Tp 0) or Leggi_Id_Livello, from `note` when the run has found the code already.
void descrizioneDellaCorsa(platform::Ambiente& ambiente, QHash<QString, QString>* note, bool assenza,
                           const QString& codice, QString& testo) {
  if (note == nullptr) {
    if (assenza)
      Leggi_Id_Assenza(ambiente, codice, 0, testo);
    else
      Leggi_Id_Livello(ambiente, codice, testo);
    return;
  }
  if (const auto nota = note->constFind(codice); nota != note->constEnd()) {
    testo = *nota;
    return;
  }
  static const QStringList descrizioneAssenza{QStringLiteral("fs_ass_des")};
  static const QStringList descrizioneLivello{QStringLiteral("fs_liv_desc")};
  try {
    testo = assenza ? Leggi_Codice_Corsa(ambiente, QStringLiteral("tb_sti_ass"), QStringLiteral("fs_ass_id"),
                                         codice, descrizioneAssenza)
                          .testo(0)
                    : Leggi_Codice_Corsa(ambiente, QStringLiteral("tb_cnl_cod_liv"),
                                         QStringLiteral("fs_liv_id"), codice, descrizioneLivello)
                          .testo(0);
    note->insert(codice, testo);
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(
        ambiente, assenza ? QStringLiteral("Leggi_Id_Assenza") : QStringLiteral("Leggi_Id_Livello"), e);
  }
}

// The places of the columns the section prints in the rows of one set of fields.
struct Posti_Periodi {
  std::shared_ptr<const void> campi;
  std::array<int, 8> posti{};
};

// Every employee with pay summaries in the year typed, with his service periods of the year or of
// no year, in the order of a summary's own read: of a period the fields the section reads, its
// number first (as in the table); the employee is the key already.
#define BRONDAL_CAMPI_PERIODI                                                                              \
  "v.fs_rtpe_per_id, v.fs_rtpe_anno, v.fs_rtpe_mese, v.fs_rtpe_ist_liq, v.fs_rtpe_strl_id, v.fi_rtpe_gg, " \
  "v.fdc_rtpe_ore, v.fdc_rtpe_su_ore, v.fs_rtpe_cat, v.fs_rtpe_ass_id, v.fs_rtpe_nota, v.fs_rtpe_liv_id, " \
  "v.fs_rtpe_sc_id"
const QString kPeriodiDipendentiAnno = QStringLiteral(
    "SELECT d.fs_rst_dip_id, " BRONDAL_CAMPI_PERIODI
    " FROM (SELECT DISTINCT fs_rst_dip_id FROM tb_sti_rst_mas "
    "WHERE fs_rst_anno = ?) d LEFT JOIN tb_sti_rst_per v ON v.fs_rtpe_dip_id = d.fs_rst_dip_id AND "
    "(v.fs_rtpe_anno = ? OR v.fs_rtpe_anno IS NULL) ORDER BY d.fs_rst_dip_id, v.fs_rtpe_per_id");
// The same periods when the table has none of no year: the year's index gives them in this order,
// with no sort. An employee without periods of the year is not named, and reads his own.
const QString kPeriodiSoloAnno = QStringLiteral("SELECT v.fs_rtpe_dip_id, " BRONDAL_CAMPI_PERIODI
                                                " FROM tb_sti_rst_per v WHERE fs_rtpe_anno = ? ORDER BY "
                                                "fs_rtpe_dip_id, fs_rtpe_per_id");
#undef BRONDAL_CAMPI_PERIODI

// Inside a run, the employee's periods of the year, read once for the run and kept while his
// summaries follow one another: those the section's filter keeps for the summary, as it keeps them
// among the summary's own read (whose conditions it repeats), with which of them passed it already
// (a row whose key cannot be read is kept for the section to meet its error). Nullopt when the
// run's read cannot answer (outside a run, another year, an employee it does not name) or in a
// register, which reads one employee at a time.
// The summary's periods among the employee's rows of the run's read: their numbers there, and
// which of them passed the filter already.
struct Periodi_Del_Riepilogo {
  const platform::db::Recordset* righe = nullptr;
  QList<int> tenuti;
  std::vector<bool> filtrati;
};

std::optional<Periodi_Del_Riepilogo> periodiDellaCorsa(const Contesto_Sezioni& cs, const QVariant& dipendente,
                                                       const Chiave_Riepilogo& riepilogo) {
  if (cs.Dettagli_Corsa == nullptr) return std::nullopt;
  output::Memo_Letture& memo = output::memo_letture(cs.ambiente);
  if (!memo.attivo() || dipendente.isNull() || riepilogo.anno != cs.Anno_Sel) return std::nullopt;
  const QString id = platform::text::valueToText(dipendente);
  Dettagli_Dipendente& dettagli = (*cs.Dettagli_Corsa)[2];
  if (dettagli.corsa != memo.corsa() || dettagli.dipendente != id) {
    dettagli = {};
    const output::Righe_Per_Chiave* tutte =
        Righe_Senza_Anno(cs.ambiente, QStringLiteral("tb_sti_rst_per"), QStringLiteral("fs_rtpe_anno"))
            ? memo.righe(cs.ambiente.connessione(), kPeriodiDipendentiAnno, {cs.Anno_Sel, cs.Anno_Sel})
            : memo.righe(cs.ambiente.connessione(), kPeriodiSoloAnno, {cs.Anno_Sel});
    if (tutte == nullptr || !tutte->conosce(id)) return std::nullopt;
    dettagli.righe = tutte->righe(id);
    // The key columns found once for the employee's rows; one the rows do not have is asked by
    // name, for its error.
    static const std::array<QString, 4> nomi{QStringLiteral("fs_rtpe_anno"), QStringLiteral("fs_rtpe_mese"),
                                             QStringLiteral("fs_rtpe_ist_liq"),
                                             QStringLiteral("fs_rtpe_strl_id")};
    std::array<int, 4> posti{};
    for (std::size_t i = 0; i < nomi.size(); ++i) posti[i] = dettagli.righe.fieldIndex(nomi[i]);
    const bool inPosto = *std::min_element(posti.begin(), posti.end()) >= 0;
    Schedario_Dettagli schedario(dettagli);
    const platform::db::Recordset& r = dettagli.righe;
    for (int riga = 0; !dettagli.righe.eof(); dettagli.righe.moveNext(), ++riga) {
      if (inPosto) {
        // A key of four texts (the usual period) is filed where the read keeps it.
        Dettagli_Dipendente::Parti_Chiave parti{};
        for (std::size_t i = 0; i < nomi.size(); ++i) {
          const QVariant& parte = r.valueAt(posti[i]);
          parti[i] = !parte.isNull() && parte.typeId() == QMetaType::QString
                         ? static_cast<const QString*>(parte.constData())
                         : nullptr;
        }
        if (std::find(parti.begin(), parti.end(), nullptr) == parti.end()) {
          schedario.conChiave(riga, parti);
          continue;
        }
      }
      Filtro_Dettaglio filtro;
      try {
        for (std::size_t i = 0; i < nomi.size(); ++i) {
          const QVariant parte = dettagli.righe.valueAt(posti[i], nomi[i]);
          if (!parte.isNull()) filtro.chiave[i] = platform::text::valueToText(parte);
        }
        filtro.letta = true;
      } catch (const std::exception&) {
        filtro = {};
      }
      schedario.conFiltro(riga, std::move(filtro));
    }
    dettagli.corsa = memo.corsa();
    dettagli.dipendente = id;
  }
  Periodi_Del_Riepilogo periodi{&dettagli.righe};
  periodi.tenuti = Dettagli_Del_Riepilogo(dettagli, riepilogo, periodi.filtrati);
  return periodi;
}

}  // namespace

void Leggi_Id_Assenza(platform::Ambiente& ambiente, const QString& id, int Tp, QString& Descr) {
  static const QStringList descrizione{QStringLiteral("fs_ass_des")};
  static const QStringList percentuale{QStringLiteral("fdc_ass_perc")};
  leggiCodice(ambiente, QStringLiteral("tb_sti_ass"), QStringLiteral("fs_ass_id"),
              Tp == 0 ? descrizione : percentuale, id, QStringLiteral("Leggi_Id_Assenza"), Descr);
}

void Leggi_Id_Livello(platform::Ambiente& ambiente, const QString& id, QString& Descr) {
  static const QStringList colonna{QStringLiteral("fs_liv_desc")};
  leggiCodice(ambiente, QStringLiteral("tb_cnl_cod_liv"), QStringLiteral("fs_liv_id"), colonna, id,
              QStringLiteral("Leggi_Id_Livello"), Descr);
}

bool Periodo_Escluso(const Chiave_Periodo& periodo, const Chiave_Riepilogo& riepilogo) {
  if (diversoDalRiepilogoPeriodo(periodo.anno, riepilogo.anno) ||
      diversoDalRiepilogoPeriodo(periodo.mese, riepilogo.mese))
    return true;
  if (diversoDalRiepilogoPeriodo(periodo.scuola, riepilogo.scuola)) return true;
  if (diversoDalRiepilogoPeriodo(periodo.struttura, riepilogo.struttura)) return true;
  return false;
}

Chiave_Periodo Chiave_Della_Riga_Periodo(const platform::db::Recordset& rs) {
  return {rs.value(QStringLiteral("fs_rtpe_anno")), rs.value(QStringLiteral("fs_rtpe_mese")),
          rs.value(QStringLiteral("fs_rtpe_ist_liq")), rs.value(QStringLiteral("fs_rtpe_strl_id"))};
}

void RigaDiStampa_da_Periodi(const Contesto_Sezioni& cs, QString& Riga) {
  platform::Ambiente& ambiente = cs.ambiente;
  const auto& l = cs.Arrays.Lunghezze.Lunghezze_Area_4;
  const auto larghezza = [&l](int codice) {
    return codice >= 0 && std::size_t(codice) < l.size() ? l[std::size_t(codice)] : 0;
  };
  const std::vector<int> codici = output::Codici_Lista(cs.Arrays.Campi_In_Stampa[Sezione_Periodi]);
  const qsizetype L = Riga.size();
  int i = 0;

  platform::db::Recordset Serv;
  // Inside a run, when every row passed the filter already, the summary's rows read where the run's
  // read keeps them, by their numbers there, without a recordset of their own.
  const platform::db::Recordset* lette = nullptr;
  QList<int> tenuti;
  // The rows that passed the filter when the run's read gave them.
  std::vector<bool> filtrati;
  Chiave_Riepilogo riepilogo;
  try {
    riepilogo = Chiave_Del_Riepilogo(ambiente, cs.Gen);
    const QVariant dipendente = Campo_Riepilogo(ambiente, cs.Gen, "fs_rst_dip_id");
    // Only the rows that can pass the filter: those of the summary's year, month, school and
    // structure, and those that leave one of them Null.
    if (auto periodi = periodiDellaCorsa(cs, dipendente, riepilogo)) {
      filtrati = std::move(periodi->filtrati);
      if (std::find(filtrati.begin(), filtrati.end(), false) == filtrati.end()) {
        lette = periodi->righe;
        tenuti = std::move(periodi->tenuti);
      } else {
        // A view, for the section to meet the error of a row whose key could not be read.
        Serv = periodi->righe->view(periodi->tenuti);
      }
    } else {
      Serv = ambiente.connessione().query(
          QStringLiteral("SELECT * FROM tb_sti_rst_per WHERE fs_rtpe_dip_id = ? AND (fs_rtpe_anno = ? OR "
                         "fs_rtpe_anno IS NULL) AND (fs_rtpe_mese = ? OR fs_rtpe_mese IS NULL) AND "
                         "(fs_rtpe_ist_liq = ? OR fs_rtpe_ist_liq IS NULL) AND (fs_rtpe_strl_id = ? OR "
                         "fs_rtpe_strl_id IS NULL) ORDER BY fs_rtpe_per_id"),
          {dipendente, riepilogo.anno, riepilogo.mese, riepilogo.scuola, riepilogo.struttura});
    }
  } catch (const platform::Errore& e) {
    // Rows that cannot be read count as none.
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Tutti_Periodi_Servizio"), e);
    if (Serv.isOpen()) Serv.close();
  }

  if (Serv.isOpen() || lette != nullptr) {
    auto* descrizioni = output::memo_letture(ambiente).dellaCorsa<Descrizioni_Periodi>();
    // The positions of the columns the section prints, found once; one the rows do not have is
    // asked by name, for its error.
    static const std::array<QString, 8> nomi{
        QStringLiteral("fi_rtpe_gg"),     QStringLiteral("fdc_rtpe_ore"),   QStringLiteral("fdc_rtpe_su_ore"),
        QStringLiteral("fs_rtpe_cat"),    QStringLiteral("fs_rtpe_ass_id"), QStringLiteral("fs_rtpe_nota"),
        QStringLiteral("fs_rtpe_liv_id"), QStringLiteral("fs_rtpe_sc_id")};
    // Inside a run the places are found once for the rows of its read (and the views of it).
    auto* noti = output::memo_letture(ambiente).dellaCorsa<Posti_Periodi>();
    const platform::db::Recordset& fonte = lette != nullptr ? *lette : Serv;
    const bool conosciuti = noti != nullptr && noti->campi != nullptr && fonte.sameFields(noti->campi);
    std::array<int, 8> posti{};
    if (conosciuti) {
      posti = noti->posti;
    } else {
      for (std::size_t k = 0; k < nomi.size(); ++k) posti[k] = fonte.fieldIndex(nomi[k]);
      if (noti != nullptr) *noti = {fonte.fields(), posti};
    }
    if (lette != nullptr && *std::min_element(posti.begin(), posti.end()) < 0) {
      // A column the rows do not have is asked by name, on a recordset, for its error.
      Serv = lette->view(tenuti);
      lette = nullptr;
    }
    std::size_t n = 0;
    const auto campo = [&](std::size_t k, const QString& nome) -> const QVariant& {
      return lette != nullptr ? lette->valueAtRow(tenuti[qsizetype(n)], posti[k])
                              : Serv.valueAt(posti[k], nome);
    };
    const auto testo = [&campo](std::size_t k, const QString& nome) {
      return platform::text::valueToText(campo(k, nome));
    };
    const auto altra = [&] { return lette != nullptr ? n < std::size_t(tenuti.size()) : !Serv.eof(); };
    for (; altra(); lette != nullptr ? void() : Serv.moveNext(), ++n) {
      bool escluso = true;
      if (n < filtrati.size() && filtrati[n]) {
        escluso = false;
      } else {
        try {
          escluso = Periodo_Escluso(Chiave_Della_Riga_Periodo(Serv), riepilogo);
        } catch (const platform::Errore& e) {
          shell::Mostra_Errore_Sub(ambiente, QStringLiteral("filtra_Serv_Retrib"), e);
        }
      }
      if (escluso) continue;

      ++i;
      if (i > 1) {
        // The line's room kept from the line before, as wide as the heading's rule.
        Riga.resize(0);
        Riga.reserve(cs.Intestazione[5].size() + 1);
        Riga.append(QStringView(cs.Intestazione[8]).left(L));
      }
      for (const int codice : codici) {
        QString valore;
        int tipo = 0;
        try {
          switch (codice) {
            case 0: {
              tipo = 1;
              const QVariant giorni = campo(0, QStringLiteral("fi_rtpe_gg"));
              valore = platform::text::valueToText(giorni);
              if (giorni.isNull()) throw platform::Errore(platform::codici::UsoNonValidoNull);
              bool ok = false;
              const double numero = giorni.toDouble(&ok);
              if (!ok) throw platform::Errore(platform::codici::TipoNonCorrispondente);
              cs.Totali_Generale[0] += numero;
              break;
            }
            case 1:
              valore = testo(1, QStringLiteral("fdc_rtpe_ore")) + QStringLiteral("/") +
                       testo(2, QStringLiteral("fdc_rtpe_su_ore"));
              break;
            case 2: Leggi_Si_No(testo(3, QStringLiteral("fs_rtpe_cat")), valore); break;
            case 3: {
              const QVariant assenza = campo(4, QStringLiteral("fs_rtpe_ass_id"));
              if (!assenza.isNull())
                descrizioneDellaCorsa(ambiente, descrizioni != nullptr ? &descrizioni->assenze : nullptr,
                                      true, platform::text::valueToText(assenza), valore);
              break;
            }
            case 4: valore = testo(5, QStringLiteral("fs_rtpe_nota")); break;
            case 5: {
              const QVariant livello = campo(6, QStringLiteral("fs_rtpe_liv_id"));
              if (!livello.isNull())
                descrizioneDellaCorsa(ambiente, descrizioni != nullptr ? &descrizioni->livelli : nullptr,
                                      false, platform::text::valueToText(livello), valore);
              break;
            }
            case 6: valore = testo(7, QStringLiteral("fs_rtpe_sc_id")); break;
            default: break;
          }
        } catch (const std::exception& e) {
          valore.clear();
          Errore_Campo(ambiente, codice, QStringLiteral("RigaDiStampa_da_Periodi"), e, true);
        }
        output::Aggiungi_Cella(ambiente, Riga, valore, tipo, larghezza(codice));
        Riga += cs.Br;
      }
      try {
        cs.Stampa_Ordina(i, Riga);
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente, QStringLiteral("RigaDiStampa_da_Periodi"), e);
      }
    }
    if (Serv.isOpen()) Serv.close();
  }
  if (i == 0) {
    // Nothing of the summary printed: the next summary takes its number, and no rule follows.
    --cs.PrRiga;
    Riga.clear();
  }
}

}  // namespace payroll
