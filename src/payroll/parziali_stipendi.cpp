// The salary-item and settlement section of the payroll print: the rows of each pay summary, each
// on a line of its own under the summary's general and withholding columns, and their totals.

#include "output/formatta.h"
#include "output/memo_letture.h"
#include "output/scelta_campi.h"
#include "payroll/letture_stipendi.h"
#include "payroll/sezioni_stipendi.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/posizioni_campi.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <tuple>

namespace payroll {

namespace {

// Codes 00 to 06 are salary-item fields, 07 to 14 settlement fields.
bool codiceVoci(int codice) {
  return codice >= 0 && codice <= 6;
}
bool codiceLiquidazioni(int codice) {
  return codice >= 7 && codice <= 14;
}
bool importoParziali(int codice) {
  return codice == 1 || codice == 2 || codice == 3 || (codice >= 8 && codice <= 13);
}

// The description of a catalogue code through the run's memory; "" with the procedure's message
// when the code is not there (`trovata`, when given, tells which).
QString descrizione(platform::Ambiente& ambiente, const QString& tabella, const QString& chiave,
                    const QStringList& colonna, const QString& codice, const QString& nomeSub,
                    bool* trovata = nullptr) {
  try {
    QString testo = Leggi_Codice_Corsa(ambiente, tabella, chiave, codice, colonna).testo(0);
    if (trovata != nullptr) *trovata = true;
    return testo;
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
    return {};
  }
}

const QStringList& colonnaVoce() {
  static const QStringList colonna{QStringLiteral("fs_vret_des")};
  return colonna;
}
QString descrizioneVoce(platform::Ambiente& ambiente, const QString& codice, bool* trovata = nullptr) {
  return descrizione(ambiente, QStringLiteral("tb_sti_voci_retr"), QStringLiteral("fs_vret_id"),
                     colonnaVoce(), codice, QStringLiteral("Leggi_Id_Voce_Retrib"), trovata);
}

// The cells of a run that come back on many lines, by what makes them: an amount (its bits) and
// the column's width give its cell and the value it adds to the totals; a salary item found in the
// catalogue and the width give its description's cell. Only what prints without a message is kept:
// amounts below 1e15, descriptions that were found.
struct Celle_Della_Corsa {
  struct Importo {
    QString cella;
    double valore = 0.0;
  };
  QHash<std::pair<quint64, int>, Importo> importi;
  QHash<std::pair<quint64, int>, Importo> arretrati;
  QHash<std::pair<QString, int>, QString> voci;
  // The amounts met last, by their bits and width, and the descriptions' cells met last, by the
  // item's code (see Codice_Breve) and the width: found there before the look-up.
  Ultimi_Trovati<std::pair<quint64, int>, Importo> recenti;
  Ultimi_Trovati<std::pair<quint64, int>, Importo> recentiArretrati;
  Ultimi_Trovati<std::pair<quint64, int>, QString> vociRecenti;
  // The items met last, by their code: the number their totals go under and the place those
  // totals had in the pass's list (which starts again with each pass: the place is checked).
  Ultimi_Trovati<quint64, std::pair<int, std::size_t>> totaliRecenti;

  // The entry of `chiave` in `tabella`, made by `fai` the first time, found first among `recenti`.
  template <class Fai>
  static const Importo& trova(Ultimi_Trovati<std::pair<quint64, int>, Importo>& recenti,
                              QHash<std::pair<quint64, int>, Importo>& tabella,
                              const std::pair<quint64, int>& chiave, const Fai& fai) {
    const quint64 misto = chiave.first ^ quint64(chiave.second);
    if (const Importo* recente = recenti.trova(chiave, misto)) return *recente;
    auto trovato = tabella.constFind(chiave);
    if (trovato == tabella.constEnd()) trovato = tabella.insert(chiave, fai());
    return recenti.tieni(chiave, misto, *trovato);
  }
};

bool importoDaTenere(double valore) {
  return std::isfinite(valore) && std::fabs(valore) < 1e15;
}

// A number as the cell formatter takes it; a Null value prints as zero.
QString testoImporto(const QVariant& valore) {
  return valore.isNull() ? QString() : QString::number(valore.toDouble(), 'f', 2);
}

bool zero(const QVariant& v) {
  return !v.isNull() && v.toDouble() == 0.0;
}

// The first field of `rs` named `nome` (without regard to case), as the recordset finds it.
int posto(const platform::db::Recordset& rs, QLatin1String nome) {
  return rs.fieldIndex(QString(nome));
}

Colonne_Dettaglio colonneDettaglio(const platform::db::Recordset& rs, bool liquidazioni) {
  Colonne_Dettaglio c;
  const auto p = [&rs](const char* nome) { return posto(rs, QLatin1String(nome)); };
  if (liquidazioni) {
    c.anno = p("fs_rsp_anno"), c.mese = p("fs_rsp_mese"), c.scuola = p("fs_rsp_istl_id");
    c.struttura = p("fs_rsp_strl_id"), c.importo = p("fdc_rsp_netto"), c.riduzione = p("fdc_rsp_n_irp");
    c.liquidazione = p("fs_rsp_liq_id"), c.lordo = p("fdc_rsp_lordo"), c.arrotondamento = p("fdc_rsp_arr");
    c.netto = c.importo, c.imponibile = p("fdc_rsp_il_irp"), c.imposta = p("fdc_rsp_i_irp");
    c.anno_inps = p("fs_rsp_anno_inps");
  } else {
    c.anno = p("fs_rpvo_anno"), c.mese = p("fs_rpvo_mese"), c.scuola = p("fs_rpvo_ist_liq");
    c.struttura = p("fs_rpvo_strl_id"), c.importo = p("fdc_rpvo_imp"), c.riduzione = p("fdc_rpvo_imp_rid");
    c.voce = p("fs_rpvo_voce_id"), c.giorni = p("fdc_rpvo_gg_ore"), c.scadenza = p("fs_rpvo_scad");
  }
  return c;
}

// The column at `posto` as text; one the recordset does not have is asked by name, for its error.
QString testoCampo(const platform::db::Recordset& rs, int posto, const QString& nome) {
  return platform::text::valueToText(rs.valueAt(posto, nome));
}

// The filter columns of a salary-item or settlement row.
Riga_Dettaglio dettaglio(const platform::db::Recordset& rs, const Colonne_Dettaglio& c, bool liquidazioni) {
  const auto v = [&rs](int posto, const QString& voci, const QString& liquidazione, bool liq) {
    return rs.valueAt(posto, liq ? liquidazione : voci);
  };
  return Riga_Dettaglio{
      v(c.anno, QStringLiteral("fs_rpvo_anno"), QStringLiteral("fs_rsp_anno"), liquidazioni),
      v(c.mese, QStringLiteral("fs_rpvo_mese"), QStringLiteral("fs_rsp_mese"), liquidazioni),
      v(c.scuola, QStringLiteral("fs_rpvo_ist_liq"), QStringLiteral("fs_rsp_istl_id"), liquidazioni),
      v(c.struttura, QStringLiteral("fs_rpvo_strl_id"), QStringLiteral("fs_rsp_strl_id"), liquidazioni),
      v(c.importo, QStringLiteral("fdc_rpvo_imp"), QStringLiteral("fdc_rsp_netto"), liquidazioni),
      v(c.riduzione, QStringLiteral("fdc_rpvo_imp_rid"), QStringLiteral("fdc_rsp_n_irp"), liquidazioni)};
}

// Every employee with pay summaries in the year typed, with the rows of the year that his own
// read asks for, in the same order: salary items of the year or of no year, settlements of the year.
const QString kLiquidazioniAnno = QStringLiteral(
    "SELECT d.fs_rst_dip_id, v.* FROM (SELECT DISTINCT fs_rst_dip_id FROM tb_sti_rst_mas WHERE fs_rst_anno = "
    "?) "
    "d LEFT JOIN tb_sti_rsp_mas v ON v.fs_rsp_dip_id = d.fs_rst_dip_id AND v.fs_rsp_anno = ? ORDER BY "
    "d.fs_rst_dip_id, v.fs_rsp_mese, v.fs_rsp_liq_id, v.fi_rsp_id");

// The same read of the salary items, with only the fields the section and the arrears read of
// them: the filter's, the item and its amounts, the days or hours when a column or the arrears
// take them, the expiry when it is printed; the employee is the key already. When the table has
// items of no year every employee with summaries is named, the item's number (Null on the outer
// join's row of an employee without items) first; otherwise the year's index gives the items in
// this order, with no sort, and an employee without items of the year is not named and reads his
// own.
QString sqlVociAnno(bool soloAnno, bool giorni, bool scadenza) {
  QString campi = QStringLiteral(
      "v.fs_rpvo_anno, v.fs_rpvo_mese, v.fs_rpvo_ist_liq, v.fs_rpvo_strl_id, v.fs_rpvo_voce_id, "
      "v.fdc_rpvo_imp, v.fdc_rpvo_imp_rid");
  if (giorni) campi += QStringLiteral(", v.fdc_rpvo_gg_ore");
  if (scadenza) campi += QStringLiteral(", v.fs_rpvo_scad");
  if (soloAnno)
    return QStringLiteral("SELECT v.fs_rpvo_dip_id, ") + campi +
           QStringLiteral(
               " FROM tb_sti_rsp_voci v WHERE fs_rpvo_anno = ? ORDER BY fs_rpvo_dip_id, "
               "fs_rpvo_voce_id, fi_rpvo_id");
  return QStringLiteral("SELECT d.fs_rst_dip_id, v.fi_rpvo_id, ") + campi +
         QStringLiteral(
             " FROM (SELECT DISTINCT fs_rst_dip_id FROM tb_sti_rst_mas WHERE fs_rst_anno = ?) d LEFT JOIN "
             "tb_sti_rsp_voci v ON v.fs_rpvo_dip_id = d.fs_rst_dip_id AND (v.fs_rpvo_anno = ? OR "
             "v.fs_rpvo_anno IS NULL) ORDER BY d.fs_rst_dip_id, v.fs_rpvo_voce_id, v.fi_rpvo_id");
}

// The rows of a pay summary that the run's read gave, and which of them passed the summary's
// filter already (the others could not be read: the section meets their error).
struct Righe_Filtrate {
  platform::db::Recordset righe;
  Colonne_Dettaglio colonne;
  std::vector<bool> filtrate;
};

// Inside a run, the rows of the pay summary from the employee's rows of the year, read once for the
// run and kept while his summaries follow one another: those the summary's filter keeps, in their
// order (a row whose columns cannot be read is kept, for the section to meet its error). Nullopt
// when the run's read cannot answer (outside a run, another year, an employee it does not name) or
// in a register.
std::optional<Righe_Filtrate> dettagliDellaCorsa(const Contesto_Sezioni& cs, bool liquidazioni,
                                                 const std::vector<int>& codici, const QVariant& dipendente,
                                                 const Chiave_Riepilogo& riepilogo) {
  output::Memo_Letture& memo = output::memo_letture(cs.ambiente);
  const QString anno = cs.Anno_Sel;
  // Without the run's memory (a register reads one employee at a time: his own reads are the
  // short ones there) each summary reads its own rows.
  if (cs.Dettagli_Corsa == nullptr) return std::nullopt;
  if (!memo.attivo() || dipendente.isNull() || riepilogo.anno != anno) return std::nullopt;
  const QString id = platform::text::valueToText(dipendente);
  Dettagli_Dipendente& dettagli = (*cs.Dettagli_Corsa)[liquidazioni ? 1 : 0];
  if (dettagli.corsa != memo.corsa() || dettagli.dipendente != id) {
    dettagli = {};
    const bool soloAnno = !liquidazioni && !Righe_Senza_Anno(cs.ambiente, QStringLiteral("tb_sti_rsp_voci"),
                                                             QStringLiteral("fs_rpvo_anno"));
    const auto stampato = [&codici](int codice) {
      return std::find(codici.begin(), codici.end(), codice) != codici.end();
    };
    const bool arretrati = cs.Conguaglio && cs.Calcola_Conguaglio;
    const QString sql =
        liquidazioni ? kLiquidazioniAnno : sqlVociAnno(soloAnno, stampato(2) || arretrati, stampato(4));
    const output::Righe_Per_Chiave* tutte =
        memo.righe(cs.ambiente.connessione(), sql, soloAnno ? QVariantList{anno} : QVariantList{anno, anno});
    if (tutte == nullptr || !tutte->conosce(id)) return std::nullopt;
    dettagli.righe = tutte->righe(id);
    dettagli.colonne = colonneDettaglio(dettagli.righe, liquidazioni);
    const Colonne_Dettaglio& c = dettagli.colonne;
    // With every column of the filter there, read in place; otherwise by name, for the error.
    const bool inPosto = std::min({c.anno, c.mese, c.scuola, c.struttura, c.importo, c.riduzione}) >= 0;
    Schedario_Dettagli schedario(dettagli);
    if (!inPosto)
      for (int i = 0; !dettagli.righe.eof(); dettagli.righe.moveNext(), ++i) {
        try {
          schedario.conFiltro(i, Filtro_Della_Riga(dettaglio(dettagli.righe, c, liquidazioni)));
        } catch (const std::exception&) {
          schedario.conFiltro(i, {});
        }
      }
    const platform::db::Recordset& r = dettagli.righe;
    const int quante = inPosto ? r.recordCount() : 0;
    for (int i = 0; i < quante; ++i) {
      try {
        const QVariant& annoRiga = r.valueAtRow(i, c.anno);
        const QVariant& mese = r.valueAtRow(i, c.mese);
        const QVariant& scuola = r.valueAtRow(i, c.scuola);
        const QVariant& struttura = r.valueAtRow(i, c.struttura);
        const QVariant& importo = r.valueAtRow(i, c.importo);
        const QVariant& riduzione = r.valueAtRow(i, c.riduzione);
        const auto testo = [](const QVariant& v) {
          return !v.isNull() && v.typeId() == QMetaType::QString ? static_cast<const QString*>(v.constData())
                                                                 : nullptr;
        };
        // A key of four texts (the usual row) is filed where the read keeps it.
        const Dettagli_Dipendente::Parti_Chiave parti{testo(annoRiga), testo(mese), testo(scuola),
                                                      testo(struttura)};
        if (std::find(parti.begin(), parti.end(), nullptr) == parti.end()) {
          if (!(zero(importo) && zero(riduzione))) schedario.conChiave(i, parti);
          continue;
        }
        schedario.conFiltro(i, Filtro_Dei_Valori(annoRiga, mese, scuola, struttura, importo, riduzione));
      } catch (const std::exception&) {
        schedario.conFiltro(i, {});
      }
    }
    dettagli.corsa = memo.corsa();
    dettagli.dipendente = id;
  }
  Righe_Filtrate scelte;
  // A view: the summary's rows are read where the run's read left them.
  scelte.righe = dettagli.righe.view(Dettagli_Del_Riepilogo(dettagli, riepilogo, scelte.filtrate));
  scelte.colonne = dettagli.colonne;
  return scelte;
}

}  // namespace

const QVariant& Campo_Riepilogo(platform::Ambiente& ambiente, const platform::db::Recordset& Gen,
                                const char* colonna) {
  if (auto* posizioni = output::memo_letture(ambiente).dellaCorsa<platform::db::Posizioni_Campi>())
    if (const int posto = posizioni->posizione(Gen, colonna); posto >= 0) return Gen.valueAt(posto);
  return Gen.valueAt(-1, QString::fromLatin1(colonna));
}

Chiave_Riepilogo Chiave_Del_Riepilogo(platform::Ambiente& ambiente, const platform::db::Recordset& Gen) {
  const auto testo = [&](const char* colonna) {
    return platform::text::valueToText(Campo_Riepilogo(ambiente, Gen, colonna));
  };
  return {testo("fs_rst_anno"), testo("fs_rst_mese"), testo("fs_rst_istl_id"), testo("fs_rst_strl_id")};
}

QString Leggi_Id_Voce_Retrib(platform::Ambiente& ambiente, const QString& codice) {
  return descrizioneVoce(ambiente, codice);
}

QString Leggi_Id_Liquidazione(platform::Ambiente& ambiente, const QString& codice) {
  static const QStringList colonna{QStringLiteral("fs_liq_des")};
  return descrizione(ambiente, QStringLiteral("tb_sti_liq"), QStringLiteral("fs_liq_id"), colonna, codice,
                     QStringLiteral("Leggi_Id_Liquidazione"));
}

Filtro_Dettaglio Filtro_Dei_Valori(const QVariant& anno, const QVariant& mese, const QVariant& scuola,
                                   const QVariant& struttura, const QVariant& importo,
                                   const QVariant& riduzione) {
  Filtro_Dettaglio f;
  f.letta = true;
  f.vuota = zero(importo) && zero(riduzione);
  const std::array<const QVariant*, 4> chiave{&anno, &mese, &scuola, &struttura};
  for (std::size_t i = 0; i < chiave.size(); ++i)
    if (!chiave[i]->isNull())
      // Text (the usual case) taken as it is, without the generic conversion.
      f.chiave[i] = chiave[i]->typeId() == QMetaType::QString
                        ? *static_cast<const QString*>(chiave[i]->constData())
                        : chiave[i]->toString();
  return f;
}

Filtro_Dettaglio Filtro_Della_Riga(const Riga_Dettaglio& riga) {
  return Filtro_Dei_Valori(riga.anno, riga.mese, riga.scuola, riga.struttura, riga.importo, riga.riduzione);
}

bool Filtro_Escluso(const Filtro_Dettaglio& riga, const Chiave_Riepilogo& riepilogo) {
  if (riga.vuota) return true;
  const std::array<const QString*, 4> chiave{&riepilogo.anno, &riepilogo.mese, &riepilogo.scuola,
                                             &riepilogo.struttura};
  for (std::size_t i = 0; i < chiave.size(); ++i)
    if (riga.chiave[i] && *riga.chiave[i] != *chiave[i]) return true;
  return false;
}

Schedario_Dettagli::Schedario_Dettagli(Dettagli_Dipendente& dettagli) : dettagli_(dettagli) {
  dettagli_.perChiave.clear();
  dettagli_.altre.clear();
  dettagli_.filtriAltre.clear();
  dettagli_.ordine.clear();
  dettagli_.dopoUltimoChiesto = 0;
}

void Schedario_Dettagli::conChiave(int riga, const Dettagli_Dipendente::Parti_Chiave& parti) {
  const Dettagli_Dipendente::Uguale_Chiave uguale;
  auto& giro = dettagli_.ordine;
  // The year's read gives an employee's rows item by item, each going through his summaries: the
  // key after the last one is tried first.
  if (prossima_ < giro.size() && uguale(parti, *giro[prossima_].first)) {
    ultima_ = giro[prossima_].first;
    righeUltima_ = giro[prossima_].second;
    if (++prossima_ >= giro.size()) prossima_ = 0;
  } else if (ultima_ == nullptr || !uguale(parti, *ultima_)) {
    // One look-up, which files a new key at once.
    const auto [trovata, nuova] =
        dettagli_.perChiave.try_emplace({*parti[0], *parti[1], *parti[2], *parti[3]});
    if (nuova) {
      giro.emplace_back(&trovata->first, &trovata->second);
      prossima_ = giro.size();
    } else {
      prossima_ = std::size_t(std::find_if(giro.begin(), giro.end(),
                                           [&](const auto& g) { return g.first == &trovata->first; }) -
                              giro.begin()) +
                  1;
    }
    ultima_ = &trovata->first;
    righeUltima_ = &trovata->second;
    if (prossima_ >= giro.size()) prossima_ = 0;
  }
  righeUltima_->append(riga);
}

void Schedario_Dettagli::conFiltro(int riga, Filtro_Dettaglio filtro) {
  const auto& c = filtro.chiave;
  const bool intera = c[0].has_value() && c[1].has_value() && c[2].has_value() && c[3].has_value();
  if (!filtro.letta || !intera) {
    dettagli_.altre.push_back(riga);
    dettagli_.filtriAltre.push_back(std::move(filtro));
  } else if (!filtro.vuota) {
    conChiave(riga, {&*c[0], &*c[1], &*c[2], &*c[3]});
  }
}

void Indicizza_Dettagli(Dettagli_Dipendente& dettagli) {
  Schedario_Dettagli schedario(dettagli);
  for (std::size_t i = 0; i < dettagli.filtri.size(); ++i) schedario.conFiltro(int(i), dettagli.filtri[i]);
}

QList<int> Dettagli_Del_Riepilogo(const Dettagli_Dipendente& dettagli, const Chiave_Riepilogo& riepilogo,
                                  std::vector<bool>& filtrate) {
  const Dettagli_Dipendente::Parti_Chiave parti{&riepilogo.anno, &riepilogo.mese, &riepilogo.scuola,
                                                &riepilogo.struttura};
  const auto& ordine = dettagli.ordine;
  std::size_t& dopo = dettagli.dopoUltimoChiesto;
  QList<int> stesse;
  if (dopo < ordine.size() && Dettagli_Dipendente::Uguale_Chiave{}(parti, *ordine[dopo].first)) {
    stesse = *ordine[dopo].second;
    ++dopo;
  } else if (const auto trovate = dettagli.perChiave.find(parti); trovate != dettagli.perChiave.end()) {
    stesse = trovate->second;
    dopo = std::size_t(std::find_if(ordine.begin(), ordine.end(),
                                    [&](const auto& k) { return k.first == &trovate->first; }) -
                       ordine.begin()) +
           1;
  }
  if (dettagli.altre.empty()) {
    // Every row has its whole key: the summary's own, all of them passed.
    filtrate.assign(std::size_t(stesse.size()), true);
    return stesse;
  }
  QList<int> tenute;
  tenute.reserve(stesse.size());
  filtrate.clear();
  // The two lists merged back into the rows' order.
  auto a = stesse.begin();
  std::size_t b = 0;
  while (a != stesse.end() || b < dettagli.altre.size()) {
    if (b == dettagli.altre.size() || (a != stesse.end() && *a < dettagli.altre[b])) {
      tenute.append(*a++);
      filtrate.push_back(true);
      continue;
    }
    const Filtro_Dettaglio& filtro = dettagli.filtriAltre[b];
    if (!filtro.letta || !Filtro_Escluso(filtro, riepilogo)) {
      tenute.append(dettagli.altre[b]);
      filtrate.push_back(filtro.letta);
    }
    ++b;
  }
  return tenute;
}

bool Riga_Esclusa(const Riga_Dettaglio& riga, const Chiave_Riepilogo& riepilogo) {
  return Filtro_Escluso(Filtro_Della_Riga(riga), riepilogo);
}

void RigaDiStampa_da_Parziali(const Contesto_Sezioni& cs, QString& Riga) {
  platform::Ambiente& ambiente = cs.ambiente;
  const auto& l = cs.Arrays.Lunghezze.Lunghezze_Area_3;
  const auto larghezza = [&l](int codice) {
    return codice >= 0 && std::size_t(codice) < l.size() ? l[std::size_t(codice)] : 0;
  };
  const std::vector<int> codici = output::Codici_Lista(cs.Arrays.Campi_In_Stampa[Sezione_Voci]);
  if (codici.empty()) return;
  const bool liquidazioni = codici.front() >= 7;
  const bool conguaglio = cs.Conguaglio;
  const qsizetype L = Riga.size();
  const Chiave_Riepilogo riepilogo = Chiave_Del_Riepilogo(ambiente, cs.Gen);
  const QVariant dipendente = Campo_Riepilogo(ambiente, cs.Gen, "fs_rst_dip_id");
  int numeroRiga = 0;

  platform::db::Recordset& rs = liquidazioni ? cs.Liq : cs.voci;
  Colonne_Dettaglio c;
  // The rows that passed the filter when the run's read gave them.
  std::vector<bool> filtrate;
  try {
    // Only the rows that can pass the filter: those of the summary's month, school and structure,
    // and those that leave one of them Null.
    if (auto righe = dettagliDellaCorsa(cs, liquidazioni, codici, dipendente, riepilogo)) {
      rs = std::move(righe->righe);
      c = righe->colonne;
      filtrate = std::move(righe->filtrate);
    } else {
      if (liquidazioni)
        rs = ambiente.connessione().query(
            QStringLiteral(
                "SELECT * FROM tb_sti_rsp_mas WHERE fs_rsp_dip_id = ? AND fs_rsp_anno = ? AND "
                "(fs_rsp_mese = ? OR fs_rsp_mese IS NULL) AND (fs_rsp_istl_id = ? OR fs_rsp_istl_id "
                "IS NULL) AND (fs_rsp_strl_id = ? OR fs_rsp_strl_id IS NULL) ORDER BY fs_rsp_mese, "
                "fs_rsp_liq_id, fi_rsp_id"),
            {dipendente, cs.Anno_Sel, riepilogo.mese, riepilogo.scuola, riepilogo.struttura});
      else
        rs = ambiente.connessione().query(
            QStringLiteral("SELECT * FROM tb_sti_rsp_voci WHERE fs_rpvo_dip_id = ? AND (fs_rpvo_anno = ? OR "
                           "fs_rpvo_anno IS NULL) AND (fs_rpvo_mese = ? OR fs_rpvo_mese IS NULL) AND "
                           "(fs_rpvo_ist_liq = ? OR fs_rpvo_ist_liq IS NULL) AND (fs_rpvo_strl_id = ? OR "
                           "fs_rpvo_strl_id IS NULL) ORDER BY fs_rpvo_voce_id, fi_rpvo_id"),
            {dipendente, riepilogo.anno, riepilogo.mese, riepilogo.scuola, riepilogo.struttura});
      c = colonneDettaglio(rs, liquidazioni);
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(ambiente,
                             liquidazioni ? QStringLiteral("Leggi_Liquidazioni") : cs.Nome_Lettura_Voci, e);
    if (rs.isOpen()) rs.close();
    --cs.PrRiga;
    Riga.clear();
    return;
  }

  Celle_Della_Corsa* celle = output::memo_letture(ambiente).dellaCorsa<Celle_Della_Corsa>();
  // An amount's cell, with its value added to the totals of field `codice`: false when the run's
  // memory does not keep it (outside a run, Null, not below 1e15), for the cell to be made as
  // always.
  const auto cellaImporto = [&](const QVariant& v, int codice, QString& cella) {
    if (celle == nullptr || v.isNull()) return false;
    const double d = v.toDouble();
    if (!importoDaTenere(d)) return false;
    const std::pair chiave{std::bit_cast<quint64>(d), larghezza(codice)};
    const Celle_Della_Corsa::Importo& trovato =
        Celle_Della_Corsa::trova(celle->recenti, celle->importi, chiave, [&] {
          const QString testo = QString::number(d, 'f', 2);
          return Celle_Della_Corsa::Importo{output::FormattaStringa(ambiente, testo, 2, chiave.second),
                                            output::Valore_Numero(testo)};
        });
    cella = trovato.cella;
    cs.Totali_Parziali[std::size_t(codice)] += trovato.valore;
    return true;
  };

  for (std::size_t n = 0; !rs.eof(); rs.moveNext(), ++n) {
    bool esclusa = true;
    if (n < filtrate.size() && filtrate[n]) {
      esclusa = false;
    } else {
      try {
        esclusa = Riga_Esclusa(dettaglio(rs, c, liquidazioni), riepilogo);
      } catch (const platform::Errore& e) {
        shell::Mostra_Errore_Sub(
            ambiente,
            liquidazioni ? QStringLiteral("filtra_Liquidazioni") : QStringLiteral("filtra_Voci_Retrib"), e);
      }
    }
    if (esclusa) continue;

    ++numeroRiga;
    if (numeroRiga > 1) {
      // The line's room kept from the line before, as wide as the heading's rule.
      Riga.resize(0);
      Riga.reserve(cs.Intestazione[5].size() + 1);
      Riga.append(QStringView(cs.Intestazione[8]).left(L));
    }
    float Tot_Gg = 0.0f;
    double Tot_Arr = 0.0;
    double Tot_Rid = 0.0;
    if (conguaglio && !liquidazioni && cs.Calcola_Conguaglio) cs.Calcola_Conguaglio(Tot_Gg, Tot_Arr, Tot_Rid);
    // The row's item code, read once for its description and its totals; a column that cannot be
    // read is asked again, so each asks for its error.
    std::optional<QString> voceLetta;
    const auto voceRiga = [&]() -> const QString& {
      if (!voceLetta) voceLetta = testoCampo(rs, c.voce, QStringLiteral("fs_rpvo_voce_id"));
      return *voceLetta;
    };

    for (const int codice : codici) {
      QString valore;
      int tipo = 0;
      // The cell when the run's memory gave it.
      QString cella;
      bool pronta = false;
      const bool altroGruppo = liquidazioni ? !codiceLiquidazioni(codice) : !codiceVoci(codice);
      try {
        if (!altroGruppo) {
          tipo = importoParziali(codice) ? 2 : 0;
          switch (codice) {
            case 0: {
              const QString& voce = voceRiga();
              if (celle == nullptr) {
                valore = Leggi_Id_Voce_Retrib(ambiente, voce);
                break;
              }
              const std::pair chiave{voce, larghezza(codice)};
              const std::optional<quint64> breve = Codice_Breve(voce);
              const std::pair chiaveBreve{breve.value_or(0), chiave.second};
              const quint64 misto = chiaveBreve.first ^ quint64(chiave.second);
              if (const QString* recente = breve ? celle->vociRecenti.trova(chiaveBreve, misto) : nullptr) {
                cella = *recente;
                pronta = true;
                break;
              }
              auto trovata = celle->voci.constFind(chiave);
              if (trovata == celle->voci.constEnd()) {
                bool nota = false;
                valore = descrizioneVoce(ambiente, voce, &nota);
                if (!nota) break;
                trovata =
                    celle->voci.insert(chiave, output::FormattaStringa(ambiente, valore, 0, chiave.second));
              }
              cella = *trovata;
              if (breve) celle->vociRecenti.tieni(chiaveBreve, misto, cella);
              pronta = true;
              break;
            }
            case 1: {
              const QVariant& importo = rs.valueAt(c.importo, QStringLiteral("fdc_rpvo_imp"));
              pronta = cellaImporto(importo, codice, cella);
              if (!pronta) valore = testoImporto(importo);
              break;
            }
            case 2: {
              const QVariant& giorni = rs.valueAt(c.giorni, QStringLiteral("fdc_rpvo_gg_ore"));
              if (conguaglio && zero(giorni) && Tot_Gg != 0.0f)
                valore = QString::number(double(Tot_Gg), 'f', 6);
              else if (!(pronta = cellaImporto(giorni, codice, cella)))
                valore = testoImporto(giorni);
              break;
            }
            case 3: {
              const QVariant& riduzione = rs.valueAt(c.riduzione, QStringLiteral("fdc_rpvo_imp_rid"));
              pronta = cellaImporto(riduzione, codice, cella);
              if (!pronta) valore = testoImporto(riduzione);
              break;
            }
            case 4: valore = testoCampo(rs, c.scadenza, QStringLiteral("fs_rpvo_scad")); break;
            case 7:
              valore = Leggi_Id_Liquidazione(ambiente,
                                             testoCampo(rs, c.liquidazione, QStringLiteral("fs_rsp_liq_id")));
              break;
            case 8: valore = testoImporto(rs.valueAt(c.lordo, QStringLiteral("fdc_rsp_lordo"))); break;
            case 9: valore = testoImporto(rs.valueAt(c.arrotondamento, QStringLiteral("fdc_rsp_arr"))); break;
            case 10: valore = testoImporto(rs.valueAt(c.netto, QStringLiteral("fdc_rsp_netto"))); break;
            case 11: valore = testoImporto(rs.valueAt(c.imponibile, QStringLiteral("fdc_rsp_il_irp"))); break;
            case 12: valore = testoImporto(rs.valueAt(c.imposta, QStringLiteral("fdc_rsp_i_irp"))); break;
            case 13: valore = testoImporto(rs.valueAt(c.riduzione, QStringLiteral("fdc_rsp_n_irp"))); break;
            case 14: valore = testoCampo(rs, c.anno_inps, QStringLiteral("fs_rsp_anno_inps")); break;
            default: break;
          }
          if (!pronta && tipo == 2 && !valore.isEmpty() && std::size_t(codice) < cs.Totali_Parziali.size())
            cs.Totali_Parziali[std::size_t(codice)] += output::Valore_Numero(valore);
        }
      } catch (const std::exception& e) {
        valore.clear();
        pronta = false;
        Errore_Campo(ambiente, codice, QStringLiteral("RigaDiStampa_da_Parziali"), e, true);
      }
      if (pronta)
        Riga += cella;
      else
        output::Aggiungi_Cella(ambiente, Riga, valore, tipo, larghezza(codice));
      Riga += cs.Br;
    }

    if (!liquidazioni) {
      if (conguaglio) {
        // The arrears columns add their amounts as printed.
        for (const auto& [importo, larghezzaCodice, posto] :
             {std::tuple{Tot_Arr, 1, 15}, std::tuple{Tot_Rid, 3, 16}}) {
          if (celle != nullptr && importoDaTenere(importo)) {
            const std::pair chiave{std::bit_cast<quint64>(importo), larghezza(larghezzaCodice)};
            const Celle_Della_Corsa::Importo& trovato =
                Celle_Della_Corsa::trova(celle->recentiArretrati, celle->arretrati, chiave, [&] {
                  return Celle_Della_Corsa::Importo{
                      output::FormattaStringa(ambiente, QString::number(importo, 'f', 10), 2, chiave.second),
                      importo != 0.0 ? shell::Arrotonda_Due_Decimali(importo) : 0.0};
                });
            Riga += trovato.cella;
            if (importo != 0.0) cs.Totali_Parziali[std::size_t(posto)] += trovato.valore;
            Riga += cs.Br;
            continue;
          }
          Riga += output::FormattaStringa(ambiente, QString::number(importo, 'f', 10), 2,
                                          larghezza(larghezzaCodice));
          // No arrears (most items) add nothing: the rounding of 0 is 0.
          if (importo != 0.0)
            cs.Totali_Parziali[std::size_t(posto)] += shell::Arrotonda_Due_Decimali(importo);
          Riga += cs.Br;
        }
      }
      try {
        const QString& testoVoce = voceRiga();
        const std::optional<quint64> breve = celle != nullptr ? Codice_Breve(testoVoce) : std::nullopt;
        const std::pair<int, std::size_t>* noto =
            breve ? celle->totaliRecenti.trova(*breve, *breve) : nullptr;
        std::vector<Totale_Voce>::iterator it;
        if (noto != nullptr && noto->second < cs.Totali_Voci.size() &&
            cs.Totali_Voci[noto->second].codice == noto->first) {
          it = cs.Totali_Voci.begin() + std::ptrdiff_t(noto->second);
        } else {
          const int voce = noto != nullptr ? noto->first : testoVoce.trimmed().toInt();
          it = std::find_if(cs.Totali_Voci.begin(), cs.Totali_Voci.end(),
                            [voce](const Totale_Voce& t) { return t.codice == voce; });
          if (it == cs.Totali_Voci.end()) {
            cs.Totali_Voci.push_back(Totale_Voce{voce});
            it = std::prev(cs.Totali_Voci.end());
          }
          if (breve)
            celle->totaliRecenti.tieni(*breve, *breve, {voce, std::size_t(it - cs.Totali_Voci.begin())});
        }
        it->importo += rs.valueAt(c.importo, QStringLiteral("fdc_rpvo_imp")).toDouble();
        it->riduzione += rs.valueAt(c.riduzione, QStringLiteral("fdc_rpvo_imp_rid")).toDouble();
        if (conguaglio) {
          it->arretrati += Tot_Arr;
          it->riduzione_arretrati += Tot_Rid;
        }
      } catch (const std::exception& e) {
        Errore_Campo(ambiente, 0, QStringLiteral("RigaDiStampa_da_Parziali"), e, true);
      }
    }
    cs.Stampa_Ordina(numeroRiga, Riga);
  }
  rs.close();
  if (numeroRiga == 0) {
    // Nothing of the summary printed: the next summary takes its number, and no rule follows.
    --cs.PrRiga;
    Riga.clear();
  }
}

void Totali_da_Parziali(const Contesto_Sezioni& cs, QString& Riga) {
  platform::Ambiente& ambiente = cs.ambiente;
  const auto& l = cs.Arrays.Lunghezze.Lunghezze_Area_3;
  const auto larghezza = [&l](int codice) {
    return codice >= 0 && std::size_t(codice) < l.size() ? l[std::size_t(codice)] : 0;
  };
  const std::vector<int> codici = output::Codici_Lista(cs.Arrays.Campi_In_Stampa[Sezione_Voci]);
  const bool liquidazioni = !codici.empty() && codici.front() >= 7;
  const bool conguaglio = cs.Conguaglio;
  const qsizetype L = Riga.size();
  const QString S = cs.Su_Stampante ? cs.Br : QString();
  const auto importo = [&](double valore, int codice) {
    return output::FormattaStringa(ambiente, QString::number(valore, 'f', 2), 2, larghezza(codice)) + cs.Br;
  };

  bool conRiduzione = false;
  for (const int codice : codici) {
    QString valore;
    int tipo = 0;
    const bool altroGruppo = liquidazioni ? !codiceLiquidazioni(codice) : !codiceVoci(codice);
    try {
      if (!altroGruppo) {
        if (codice == 0 || codice == 7) {
          valore = QStringLiteral("TOTALE");
        } else if (codice == 1 || codice == 3 || (codice >= 8 && codice <= 13)) {
          valore = QString::number(cs.Totali_Parziali[std::size_t(codice)], 'f', 2);
          tipo = 2;
        }
        if (codice == 3) conRiduzione = true;
      }
    } catch (const std::exception& e) {
      Errore_Campo(ambiente, codice, QStringLiteral("Totali_da_Parziali"), e, true);
    }
    Riga += output::FormattaStringa(ambiente, valore, tipo, larghezza(codice)) + cs.Br;
  }
  qsizetype L2 = Riga.size();
  if (conguaglio && !liquidazioni) {
    L2 = Riga.size();
    Riga += importo(cs.Totali_Parziali[15], 1);
    Riga += importo(cs.Totali_Parziali[16], 3);
  }
  cs.Stampa_Riga(Riga);
  cs.Output_Riga(cs.Intestazione[5]);
  --cs.Cr;

  bool perVoce = false;
  for (const Totale_Voce& t : cs.Totali_Voci) {
    if (t.importo == 0.0 && t.riduzione == 0.0) continue;
    perVoce = true;
    QString linea = cs.Intestazione[8].left(L);
    if (linea.size() < 7)
      linea = S;
    else
      linea.chop(7);
    const QString voce =
        Leggi_Id_Voce_Retrib(ambiente, QStringLiteral("%1").arg(t.codice, 4, 10, QLatin1Char('0')));
    linea += QStringLiteral("Totale ") + output::FormattaStringa(ambiente, voce, 0, larghezza(0)) + cs.Br;
    linea += importo(t.importo, 1);
    if (conRiduzione) linea += importo(t.riduzione, 3);
    if (conguaglio) {
      if (linea.size() < L2 - 1) linea += QString(L2 - 1 - linea.size(), QLatin1Char(' '));
      linea += cs.Br;
      linea += importo(t.arretrati, 1);
      if (conRiduzione) linea += importo(t.riduzione_arretrati, 3);
    }
    cs.Stampa_Riga(linea);
  }
  // The rule closes the item totals; with none of them the one under the totals line is the last.
  if (perVoce) {
    cs.Output_Riga(cs.Intestazione[5]);
    --cs.Cr;
  }
}

}  // namespace payroll
