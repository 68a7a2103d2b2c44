#include "output/dispositivo.h"
#include "output/formatta.h"
#include "output/impaginazione.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/ordine_qui.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "prints/budget/decodifiche_bilancio.h"
#include "prints/budget/intestazione_bilancio.h"
#include "prints/budget/letture_anno.h"
#include "prints/budget/qvbistma.h"
#include "prints/budget/selezioni_bilancio.h"
#include "shell/date.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace prints::budget {

namespace {

using C = QVBISTMA::Campo_Corsa;

const QString kNomeOk = QStringLiteral("Tasto_CmdOk");

// The cells of the commitment columns: value and FormattaStringa kind.
struct Cella {
  QString valore;
  int tipo = output::Tipi_FormattaStringa::Testo_Sinistra;
  // The amount of a number cell whose text is the amount with two decimals.
  std::optional<double> importo = std::nullopt;
};

QString importoConDueDecimali(double valore) {
  return QString::number(valore, 'f', 2);
}

// Writes at `testo` the number's digits after as many zeros as it lacks of `cifre` (its text
// right-justified with zeros); gives the end of what it wrote.
char16_t* aggiungiCifre(char16_t* testo, int n, int cifre) {
  char16_t numero[20];
  const char16_t* const fine = letture_anno::Scrivi_Intero(numero, n);
  const auto lunghezza = int(fine - numero);
  for (int zeri = cifre - lunghezza; zeri > 0; --zeri) *testo++ = u'0';
  for (const char16_t* c = numero; c != fine; ++c) *testo++ = *c;
  return testo;
}

void erroreCampo(platform::Ambiente& ambiente, int codice, const QString& nomeSub, const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  const long numero = errore != nullptr ? errore->numero() : shell::Errore_Interno;
  const QString descrizione = errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what());
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(codice) +
                                 QStringLiteral(" della Sub ") + nomeSub +
                                 QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") +
                                 shell::ACapo + shell::Str(numero) + QStringLiteral("-") + descrizione,
                             platform::mb::Critical);
}

// Runs one step of a procedure that reports its errors and goes on with the next step.
void passo(platform::Ambiente& ambiente, const QString& nomeSub, const std::function<void()>& azione) {
  try {
    azione();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
  }
}

}  // namespace

void QVBISTMA::Errore_Campo(int codice, const QString& nomeSub, const std::exception& e) {
  erroreCampo(ambiente_, codice, nomeSub, e);
}

namespace {

// The names of the fields of QVBISTMA::Campo_Corsa, in its order (an array of the language's own:
// every field of every line takes its name from here).
const QString kNomiCampi[QVBISTMA::Campi_Corsa]{
    QStringLiteral("fs_imp_sc"),        QStringLiteral("fs_imp_anno"),   QStringLiteral("fi_imp_num"),
    QStringLiteral("fi_imp_prgcnt"),    QStringLiteral("fs_imp_annoc"),  QStringLiteral("fd_imp_data"),
    QStringLiteral("fs_imp_desc"),      QStringLiteral("fs_imp_debcre"), QStringLiteral("fs_imp_stato"),
    QStringLiteral("fs_imp_impcont"),   QStringLiteral("fdc_imp_imp"),   QStringLiteral("fs_ipc_aggr_id"),
    QStringLiteral("fi_ipc_prgatt_id"), QStringLiteral("fi_ipc_aggr"),   QStringLiteral("fi_ipc_voce"),
    QStringLiteral("fi_ipc_svoce"),     QStringLiteral("fs_ipc_note"),   QStringLiteral("fdc_ipc_imp"),
    QStringLiteral("fs_pag_sc"),        QStringLiteral("fs_pag_anno"),   QStringLiteral("fi_pag_num"),
    QStringLiteral("fi_pag_prgcnt"),    QStringLiteral("fd_pag_Data"),   QStringLiteral("fs_pag_desc"),
    QStringLiteral("fs_pag_orgd_id"),   QStringLiteral("fs_pag_nota"),   QStringLiteral("fs_pag_mod"),
    QStringLiteral("fs_pag_TpFin"),     QStringLiteral("fdc_pag_imp"),   QStringLiteral("fs_pcp_aggr_id"),
    QStringLiteral("fi_pcp_prgatt_id"), QStringLiteral("fi_pcp_aggr"),   QStringLiteral("fi_pcp_voce"),
    QStringLiteral("fi_pcp_svoce"),     QStringLiteral("fs_pcp_note"),   QStringLiteral("fdc_pcp_imp")};

// The run's reads whose fields Campo finds once: Gen, Det, Man, Dtm; -1 for another.
int lettaDi(const QVBISTMA& f, const platform::db::Recordset& rs) {
  if (&rs == &f.Gen) return 0;
  if (&rs == &f.Det) return 1;
  if (&rs == &f.Man) return 2;
  return &rs == &f.Dtm ? 3 : -1;
}

int interoDi(const QVariant& valore) {
  if (!valore.isNull()) {
    const int tipo = letture_anno::Tipo_Valore(valore);
    if (tipo == QMetaType::Int) return *static_cast<const int*>(valore.constData());
    if (tipo == QMetaType::LongLong) {
      const qlonglong n = *static_cast<const qlonglong*>(valore.constData());
      if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return int(n);
    }
  }
  return valore.toInt();
}

QStringView vistaDi(const QVariant& valore, std::array<char16_t, 24>& cifre, QString& riserva) {
  const auto intero = [&cifre](qlonglong numero) {
    char16_t* const inizio = cifre.data();
    return QStringView(inizio, letture_anno::Scrivi_Intero(inizio, numero) - inizio);
  };
  // Plain digits and the string itself, as valueToText gives them; Null is "". A string is told by
  // its type alone: a Null one holds an empty string.
  const int tipo = letture_anno::Tipo_Valore(valore);
  if (tipo == QMetaType::QString) return QStringView(*static_cast<const QString*>(valore.constData()));
  if (!valore.isNull()) {
    switch (tipo) {
      case QMetaType::Int: return intero(*static_cast<const int*>(valore.constData()));
      case QMetaType::LongLong: return intero(*static_cast<const qlonglong*>(valore.constData()));
      default: break;
    }
  }
  riserva = platform::text::valueToText(valore);
  return QStringView(riserva);
}

}  // namespace

const QVariant& QVBISTMA::Campo(const platform::db::Recordset& rs, const QString& nome) const {
  // Not found (-1): the read by name gives its error.
  const int letta = lettaDi(*this, rs);
  // Only a name not held in a text of its own (a literal, or raw data) is kept.
  if (letta < 0 || nome.data_ptr().isMutable()) return rs.valueAt(rs.fieldIndex(nome), nome);
  return rs.valueAt(Campi_Letti[std::size_t(letta)].posizione(rs, nome), nome);
}

const QString& QVBISTMA::Nome_Campo(Campo_Corsa campo) {
  return kNomiCampi[std::size_t(campo)];
}

const QVariant& QVBISTMA::Campo(const platform::db::Recordset& rs, Campo_Corsa campo) const {
  // Asked for every field of every line: the places are reached through pointers, each once.
  const QString& nome = kNomiCampi[std::size_t(campo)];
  const int letta = &rs == &Gen ? 0 : &rs == &Det ? 1 : &rs == &Man ? 2 : &rs == &Dtm ? 3 : -1;
  if (letta < 0) return rs.valueAt(rs.fieldIndex(nome), nome);
  Posizioni_Corsa& trovate = Posizioni_Lette.data()[letta];
  // Another holder of fields (a closed recordset gives its error here, as a read by name would).
  if (!trovate.campi || !rs.sameFields(trovate.campi)) {
    trovate.campi = rs.fields();
    trovate.posizioni.fill(-2);
  }
  int& posizione = trovate.posizioni.data()[std::size_t(campo)];
  if (posizione == -2) posizione = Campi_Letti.data()[letta].posizione(rs, nome);
  return posizione >= 0 ? rs.valueAt(posizione) : rs.valueAt(posizione, nome);
}

QString QVBISTMA::Testo_Campo(const platform::db::Recordset& rs, const QString& nome) const {
  return platform::text::valueToText(Campo(rs, nome));
}

QString QVBISTMA::Testo_Campo(const platform::db::Recordset& rs, Campo_Corsa campo) const {
  // A text is itself, a Null one included (an empty string, as the conversion gives it), told by its
  // type alone: most fields a line reads are texts.
  const QVariant& valore = Campo(rs, campo);
  if (letture_anno::Tipo_Valore(valore) == QMetaType::QString)
    return *static_cast<const QString*>(valore.constData());
  return platform::text::valueToText(valore);
}

int QVBISTMA::Intero_Campo(const platform::db::Recordset& rs, const QString& nome) const {
  return interoDi(Campo(rs, nome));
}

int QVBISTMA::Intero_Campo(const platform::db::Recordset& rs, Campo_Corsa campo) const {
  return interoDi(Campo(rs, campo));
}

QStringView QVBISTMA::Vista_Campo(const platform::db::Recordset& rs, const QString& nome,
                                  std::array<char16_t, 24>& cifre, QString& riserva) const {
  return vistaDi(Campo(rs, nome), cifre, riserva);
}

QStringView QVBISTMA::Vista_Campo(const platform::db::Recordset& rs, Campo_Corsa campo,
                                  std::array<char16_t, 24>& cifre, QString& riserva) const {
  return vistaDi(Campo(rs, campo), cifre, riserva);
}

QString QVBISTMA::Inizio_Riga() const {
  return output::dispositivo(ambiente_).Tipo_Dispositivo == output::Dispositivo_Stampante ? Br : QString();
}

// ---- OK ---------------------------------------------------------------------------------------------

void QVBISTMA::Tasto_CmdOk() {
  output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  const auto info = [this](const QString& testo) {
    host().messageBox(testo, platform::mb::Information, caption());
  };
  d.Tipo_Carattere_Richiesto.clear();
  setStatusText(QString());
  Primst = 0;
  Stampa_Variazioni = 0;
  if (Modo_Documenti()) {
    Tasto_CmdOk_Documenti();
    return;
  }

  const auto& campi = Arrays.Campi_In_Stampa;
  if (!(campi[2] + campi[3] + campi[4]).isEmpty()) Stampa_Variazioni = 1;
  if (Stampa_Variazioni == 1 && !(campi[0].isEmpty() && campi[1].isEmpty())) {
    host().beep();
    info(Test_E_U == Modo_Uscite
             ? QStringLiteral(
                   "Non è consentito stampare contestualmente da impegni/mandati e Variazioni di bilancio ")
             : QStringLiteral("Non è consentito stampare  contestualmente da Accertamenti/Reversali e "
                              "Variazioni di bilancio"));
    Stampa1(0).setFocus();
    return;
  }
  if (Stampa_Variazioni == 0 && !(Stampa1(0).value() == 1 && Stampa1(1).value() == 1)) {
    host().beep();
    info(
        QStringLiteral("Per la stampa è necessario selezionare obbligatoriamente il numero e la data del "
                       "documento. Impossibile proseguire"));
    Stampa1(0).setFocus();
    return;
  }
  const QString nessunDato =
      QStringLiteral("Non è stato selezionato nessun dato da stampare. Impossibile proseguire");
  if (OkVrCam == 1) {
    passo(ambiente_, kNomeOk, [this] { Salva_Len_Campi(*this); });
    OkVrCam = 0;
  }

  output::Stampa_Finestra finestra{QStringLiteral("Stampa_Bilancio"), caption()};
  d.Separatore = Br;
  if (dstampa(0).value()) {
    d.Tipo_Dispositivo = output::Dispositivo_Stampante;
  } else if (dstampa(1).value()) {
    d.Tipo_Dispositivo = output::Dispositivo_Video;
  } else {
    d.Tipo_Dispositivo = output::Dispositivo_File;
    const QDate data = QDate::fromString(Data_Stampa.text(), QStringLiteral("dd/MM/yyyy"));
    finestra.Nome_File_Proposto = output::Nome_File_Stampa_Data(QStringLiteral("Stampa_Bilancio"), data, Br);
  }

  // The variation print: the income side first, or the expense side alone in mode "U" without
  // income columns.
  QString lato = Modo_Entrate;
  if (Test_E_U == Modo_Uscite && campi[3].isEmpty()) lato = Modo_Uscite;
  if (Stampa_Variazioni == 1)
    passo(ambiente_, kNomeOk, [&] { PreparaIntestazione_Variazioni(lato); });
  else
    passo(ambiente_, kNomeOk, [this] { PreparaIntestazione(*this); });
  if (Intestazione[5] == QLatin1String("|") || Intestazione[5].isEmpty()) {
    host().beep();
    info(nessunDato);
    Anno_Sel.setFocus();
    return;
  }
  int risposta = 0;
  int esito = -1;
  passo(ambiente_, kNomeOk, [&] {
    esito = output::Init_Dispositivo(ambiente_, int(Intestazione[5].size()), risposta, finestra);
  });
  if (esito == -1 || risposta == 2) return;
  if (Stampa_Variazioni == 0) output::Colonne_Dispositivo(ambiente_, Tipi_Colonne);

  {
    const platform::WorkScope attesa(host(), caption());
    // The code tables a run looks up line by line are read once for the run.
    const output::Memo_Letture::Corsa memoria(ambiente_);
    npag = 0;
    if (Stampa_Variazioni == 0) {
      passo(ambiente_, kNomeOk, [this] { Esamina_Rec_Ord_Con(); });
    } else {
      passo(ambiente_, kNomeOk, [&] { Esamina_Rec_Var_Bil(lato); });
      // The lines of both passes tell whether anything was found.
      int trovate = PrRiga;
      if (Test_E_U == Modo_Uscite && lato == Modo_Entrate && !campi[4].isEmpty()) {
        lato = Modo_Uscite;
        passo(ambiente_, kNomeOk, [&] { PreparaIntestazione_Variazioni(lato); });
        // In a file the expense lines get their own column titles.
        if (d.Tipo_Dispositivo == output::Dispositivo_File) Primst = 0;
        passo(ambiente_, kNomeOk, [&] { Esamina_Rec_Var_Bil(lato); });
        trovate += PrRiga;
      }
      PrRiga = trovate;
    }
    setStatusText(QString());
    if (PrRiga == 0) {
      host().beep();
      info(QStringLiteral("Non Ci Sono Elementi che soddisfano le selezioni programmate."));
    }
    passo(ambiente_, kNomeOk, [this] { Chiudi_dispositivo(); });
  }
  PrRiga = 0;
  passo(ambiente_, kNomeOk, [this] { output::Ripristina_Carattere(ambiente_); });
}

void QVBISTMA::Chiudi_dispositivo() {
  const bool completa = output::Chiudi_Disp_Stampa(ambiente_, Br);
  if (completa && PrRiga > 0 && !dstampa(1).value()) {
    host().beep();
    host().messageBox(output::Testo_Fine_Elaborazione(ambiente_), platform::mb::Information, caption());
  }
}

// ---- The record loop ------------------------------------------------------------------------------

void QVBISTMA::Esamina_Rec_Ord_Con() {
  const QString nomeSub = QStringLiteral("Esamina_Rec_Ord_Con");
  PrRiga = 0;
  Cr = 0;
  ImpegnoPre.clear();
  Totali.fill(0);
  Ord_Righe.clear();
  Testi_Ordinati.svuota();
  const QString conto = Aggregato_Sel.text();
  if (!conto.isEmpty() && conto.left(9).mid(6, 3) != QLatin1String("000")) Ordina.setValue(0);

  const bool entrate = Test_E_U == Modo_Entrate;
  try {
    // The year typed, every school: the filter chooses (a record of another year never passes it).
    // Number first, then the rest of the key, so that equal numbers of several schools or years
    // always come in the same order.
    // Put in that order here where it is certain to be the same.
    static const auto ordine = [](const QString& p) {
      return platform::db::Ordine{
          p == QLatin1String("acc") ? QStringLiteral("tb_cnt_acc") : QStringLiteral("tb_cnt_imp"),
          QStringLiteral("k"),
          QStringLiteral("k.fs_%1_anno = ?").arg(p),
          {QStringLiteral("fi_%1_num").arg(p), QStringLiteral("fs_%1_sc").arg(p),
           QStringLiteral("fs_%1_anno").arg(p), QStringLiteral("fs_%1_annoc").arg(p),
           QStringLiteral("fi_%1_prgcnt").arg(p)},
          {false, true, true, true, false}};
    };
    static const platform::db::Ordine accertamenti = ordine(QStringLiteral("acc"));
    static const platform::db::Ordine impegni = ordine(QStringLiteral("imp"));
    const QVariantList anno{Anno_Sel.text()};
    std::optional<platform::db::Recordset> ordinati =
        platform::db::Ordinate_Qui(ambiente_.connessione(), entrate ? accertamenti : impegni, anno);
    Gen =
        ordinati
            ? std::move(*ordinati)
            : ambiente_.connessione().query(
                  entrate
                      ? QStringLiteral("SELECT * FROM tb_cnt_acc WHERE fs_acc_anno = ? ORDER BY fi_acc_num, "
                                       "fs_acc_sc, fs_acc_anno, fs_acc_annoc, fi_acc_prgcnt")
                      : QStringLiteral("SELECT * FROM tb_cnt_imp WHERE fs_imp_anno = ? ORDER BY fi_imp_num, "
                                       "fs_imp_sc, fs_imp_anno, fs_imp_annoc, fi_imp_prgcnt"),
                  anno);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
    return;
  }
  // One line of the record (in mode "U" of its current account row): the question of the piloted
  // print, the columns, then the line printed or queued. Gives the answer to the question.
  const auto stampa = [&](double importo) {
    if (Pilota.value() == 1) {
      const QString testo =
          entrate ? QStringLiteral("Vuoi stampare l'acceramento n.") +
                        shell::Str(Campo(Gen, QStringLiteral("fi_acc_num")).toLongLong()) +
                        QStringLiteral(" del ") + Testo_Campo(Gen, QStringLiteral("fd_acc_data")) +
                        QStringLiteral(" con oggetto:") + Testo_Campo(Gen, QStringLiteral("fs_acc_desc")) +
                        QStringLiteral(" ?")
                  : QStringLiteral("Vuoi stampare l'impegno n.") +
                        shell::Str(Campo(Gen, C::fi_imp_num).toLongLong()) + QStringLiteral(" del ") +
                        Testo_Campo(Gen, C::fd_imp_data) + QStringLiteral(" con oggetto:") +
                        Testo_Campo(Gen, C::fs_imp_desc) + QStringLiteral(" ?");
      const int risposta =
          host().messageBox(testo, platform::mb::YesNoCancel, QStringLiteral("Stampa Pilotata"));
      if (risposta != platform::mb::Yes) return risposta;
    }
    ++PrRiga;
    QString riga = Inizio_Riga();
    // Room for the whole line at once: its cells are appended one by one.
    riga.reserve(std::max(Intestazione[5].size(), Intestazione[8].size()) + 2);
    std::array<double, 2> importi{};
    // The commitment of the line before, which a line printing nothing does not change.
    const QString precedente = ImpegnoPre;
    if (!Arrays.Campi_In_Stampa[0].isEmpty()) {
      if (entrate)
        importi[0] = RigaDiStampa_da_Accertamenti(riga, importo);
      else
        importi = RigaDiStampa_da_Impegni(riga, importo);
    }
    const QString chiave = entrate ? Chiave_Conto_Accertamento() : Chiave_Conto();
    if (!Arrays.Campi_In_Stampa[Area_Ordini].isEmpty()) {
      if (!Stampa_Ordini(riga, importi, chiave)) ImpegnoPre = precedente;
      return int(platform::mb::Yes);
    }
    passo(ambiente_, nomeSub, [&] {
      Emetti_Riga(riga, {importi[0], importi[1], 0, 0}, chiave);
      if (Ordina.value() == 0 && Riga_Sep.value() == 1) {
        Output_Riga(Intestazione[5]);
        --Cr;
      }
    });
    return int(platform::mb::Yes);
  };
  bool fermo = false;
  // Each record's key is kept only while the loop is on it.
  struct Chiave_Tenuta {
    QVBISTMA& f;
    explicit Chiave_Tenuta(QVBISTMA& form) : f(form) { f.Tieni_Chiave_Record = true; }
    ~Chiave_Tenuta() {
      f.Tieni_Chiave_Record = false;
      f.Chiave_Record_Corrente.reset();
    }
  } chiaveTenuta(*this);
  for (; !Gen.eof() && !fermo; Gen.moveNext()) {
    host().doEvents();
    Celle_Impegno.fill(std::nullopt);
    Chiave_Impegno.reset();
    Chiave_Record_Corrente.reset();
    Mandati_Record = Mandati_Tenuti();
    int salta = 0;
    if (entrate)
      Filtra_Accertamenti(salta);
    else
      Filtra_Impegni(salta);
    if (salta == 1) continue;
    double importo = 0;
    if (C_R(1).value()) importo = entrate ? Leggi_Variazione_Accertamento() : Leggi_Variazione_A_Residui();
    if (entrate) {
      if (stampa(importo) == platform::mb::Cancel) fermo = true;
      continue;
    }
    Leggi_Lista_Dettaglio_Impegni(salta);
    if (salta == 1) continue;
    for (; !Det.eof(); Det.moveNext()) {
      Filtra_Dettagli_Impegni(salta);
      if (salta == 1) continue;
      const int risposta = stampa(importo);
      if (risposta == platform::mb::No) break;
      if (risposta == platform::mb::Cancel) {
        fermo = true;
        break;
      }
    }
    Det.close();
  }
  Gen.close();
  Mandati_Record = Mandati_Tenuti();
  if (PrRiga == 0) return;
  if (Ordina.value() == 1) passo(ambiente_, nomeSub, [this] { Stampa_da_Ordinamento(); });
  if (dstampa(2).value()) return;
  passo(ambiente_, nomeSub, [this] { Stampa_Totali(); });
  passo(ambiente_, nomeSub, [this] { Stampa_Fine_Pagina(); });
}

QString QVBISTMA::Chiave_Conto() const {
  // Made in one text: every line asks for its account.
  const int aggr = Intero_Campo(Det, C::fi_ipc_aggr);
  const int voce = Intero_Campo(Det, C::fi_ipc_voce);
  const int svoce = Intero_Campo(Det, C::fi_ipc_svoce);
  char16_t testo[48];
  char16_t* fine = aggiungiCifre(testo, aggr, 2);
  fine = aggiungiCifre(fine, voce, 2);
  fine = aggiungiCifre(fine, svoce, 3);
  return QString(reinterpret_cast<const QChar*>(testo), qsizetype(fine - testo));
}

const std::vector<int>& QVBISTMA::Codici_Area(int area) {
  Codici_Letti& letti = Codici_Delle_Aree[std::size_t(area == Area_Principale ? 0 : 1)];
  const QString& codici = Arrays.Campi_In_Stampa[area];
  if (letti.testo.size() != codici.size() || letti.testo.isNull() != codici.isNull() ||
      (letti.testo.constData() != codici.constData() && letti.testo != codici)) {
    letti.codici.clear();
    for (qsizetype p = 0; p + 1 < codici.size(); p += 2) letti.codici.push_back(codici.mid(p, 2).toInt());
    letti.testo = codici;
  }
  return letti.codici;
}

// ---- Lines and pages ------------------------------------------------------------------------------

void QVBISTMA::Stampa_Riga(QString& riga) {
  Controlla_Lunghezza_Riga(riga);
  --Cr;
  if (Cr < 0) {
    if (output::dispositivo(ambiente_).Tipo_Dispositivo != output::Dispositivo_File) {
      StampaIntestazione();
      --Cr;
    } else if (Primst == 0) {
      Primst = 1;
      Output_Riga(Intestazione[6]);
    }
  }
  Output_Riga(riga);
}

void QVBISTMA::Controlla_Lunghezza_Riga(QString& riga) {
  try {
    output::Completa_Riga(ambiente_, riga, Br);
  } catch (const std::exception& e) {
    const auto* errore = dynamic_cast<const platform::Errore*>(&e);
    const long numero = errore != nullptr ? errore->numero() : shell::Errore_Interno;
    const QString descrizione = errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what());
    host().messageBox(QStringLiteral("Si è verificato un errore nella SubControlla_Lunghezza_Riga") +
                          QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + shell::ACapo +
                          shell::Str(numero) + QStringLiteral("-") + descrizione,
                      platform::mb::Critical);
  }
}

void QVBISTMA::Output_Riga(const QString& riga) {
  if (Br == QLatin1String("\t") && riga == Intestazione[5]) return;
  output::Scrive_Riga_Dispositivo(ambiente_, Br, riga);
}

void QVBISTMA::StampaIntestazione() {
  ++npag;
  output::Numera_Foglio(Intestazione[2], npag);
  Cr = output::Inizia_Pagina(ambiente_, Intestazione, Primst, Br);
}

// ---- Filters --------------------------------------------------------------------------------------

// The tests a commitment and an assessment share: the automatic/manual kind, the date range and the
// word and creditor of the free filter. The word is tested on the record's own description, printed
// or not, unless the orders' description is printed and the record's is not: then the orders are
// tested instead. The date is given as read: its text is made only for a date range.
bool QVBISTMA::Passa_Tipo_Data_Parola(const QString& tipo, const QVariant& data, const QString& descrizione,
                                      const QString& debitoreCreditore) {
  const double kind = shell::Valore_Iniziale(tipo);
  if (T_I(1).value() && kind != 1) return false;
  if (T_I(2).value() && kind != 0) return false;
  if (!DtIn().isEmpty() || !DtFi().isEmpty()) {
    const QString giorno = shell::RovesciaData(platform::text::valueToText(data));
    if (!DtIn().isEmpty() && giorno < DtIn()) return false;
    if (!DtFi().isEmpty() && giorno > DtFi()) return false;
  }
  const QString filtro = Filtro_Su_Descr.text();
  if (filtro.isEmpty()) return true;
  switch (Filtro_su.listIndex()) {
    case 0: return Parola_Su_Ordini() || descrizione.toUpper().contains(filtro.toUpper());
    case 1: return shell::Valore_Iniziale(filtro) == shell::Valore_Iniziale(debitoreCreditore);
    default: return true;
  }
}

void QVBISTMA::Filtra_Impegni(int& salta) {
  const QString nomeSub = QStringLiteral("Filtra_Impegni");
  salta = 1;
  try {
    const auto t = [this](const auto& colonna) { return Testo_Campo(Gen, colonna); };
    if (t(C::fs_imp_anno) != Anno_Sel.text()) return;
    const QString scuola = Scuola_Sel.text();
    if (!scuola.isEmpty() && scuola.left(4) != t(C::fs_imp_sc)) return;
    const double stato = shell::Valore_Iniziale(t(C::fs_imp_stato));
    if (Annullati.value() == 0 && stato == 1) return;
    if (Annullati.value() == 1 && stato == 0) return;
    if (C_R(0).value() && t(C::fs_imp_annoc) != t(C::fs_imp_anno)) return;
    if (C_R(1).value() && t(C::fs_imp_annoc) == t(C::fs_imp_anno)) return;
    if (!Passa_Tipo_Data_Parola(t(C::fs_imp_impcont), Campo(Gen, C::fd_imp_data), t(C::fs_imp_desc),
                                t(C::fs_imp_debcre)))
      return;
    salta = 0;
  } catch (const platform::Errore& e) {
    if (e.numero() != platform::codici::NessunRecordCorrente) shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  }
}

std::optional<platform::db::Recordset> QVBISTMA::Righe_Della_Corsa(const letture_anno::Lettura& righe,
                                                                   const letture_anno::Lettura* records,
                                                                   const std::optional<QString>& chiave) {
  output::Memo_Letture& memo = output::memo_letture(ambiente_);
  if (!memo.attivo()) return std::nullopt;
  // A Null part matches no row in the record's own read; its text would not tell it from "".
  if (!chiave) return std::nullopt;
  const letture_anno::Righe_Anno* tutte = Gruppo_Della_Corsa(memo, righe);
  if (tutte == nullptr) return std::nullopt;
  return Righe_Nominate(*tutte, records, *chiave);
}

std::optional<platform::db::Recordset> QVBISTMA::Righe_Nominate(const letture_anno::Righe_Anno& tutte,
                                                                const letture_anno::Lettura* records,
                                                                const QString& nome) {
  if (const letture_anno::Righe_Anno::Gruppo* righe = tutte.trova(nome)) return tutte.righe(*righe);
  // Not among the rows: a record of the year has none, unless its rows came apart.
  if (tutte.divise()) return std::nullopt;
  if (records == nullptr) return tutte.righe(letture_anno::Righe_Anno::Gruppo{});
  const letture_anno::Righe_Anno* nomi = Gruppo_Della_Corsa(output::memo_letture(ambiente_), *records);
  if (nomi == nullptr || !nomi->conosce(nome)) return std::nullopt;
  return tutte.righe(letture_anno::Righe_Anno::Gruppo{});
}

namespace {

// The reads of the year a run has made, each once: what a record asks for on every line is found
// among these few by the read's own address and the year.
struct Letture_Della_Corsa {
  struct Letta {
    const letture_anno::Lettura* lettura = nullptr;
    QString anno;
    // Nothing when the read could not be made: each record's own read meets the error and reports it.
    std::unique_ptr<const letture_anno::Righe_Anno> righe;
  };
  std::vector<Letta> letture;
};

}  // namespace

const letture_anno::Righe_Anno* QVBISTMA::Gruppo_Della_Corsa(output::Memo_Letture& memo,
                                                             const letture_anno::Lettura& lettura) {
  auto* fatte = memo.dellaCorsa<Letture_Della_Corsa>();
  if (fatte == nullptr) return nullptr;
  const QString anno = Anno_Sel.text();
  for (const Letture_Della_Corsa::Letta& l : fatte->letture)
    if (l.lettura == &lettura && l.anno == anno) return l.righe.get();
  std::unique_ptr<const letture_anno::Righe_Anno> righe;
  try {
    righe = std::make_unique<const letture_anno::Righe_Anno>(ambiente_.connessione(), lettura, anno);
  } catch (const std::exception&) {
  }
  fatte->letture.push_back({&lettura, anno, std::move(righe)});
  return fatte->letture.back().righe.get();
}

std::optional<QString> QVBISTMA::Chiave_Record() const {
  if (Tieni_Chiave_Record && Chiave_Record_Corrente) return *Chiave_Record_Corrente;
  // Every part read first, as the read of each gives its error.
  constexpr std::size_t n = letture_anno::Chiave_Impegno.size();
  std::array<const QVariant*, n> parti{};
  if (Test_E_U == Modo_Entrate) {
    // The names made once: a record asks for its key on every line.
    static const std::array<QString, n> accertamento = [] {
      std::array<QString, n> nomi;
      for (std::size_t i = 0; i < n; ++i) nomi[i] = QString::fromLatin1(letture_anno::Chiave_Accertamento[i]);
      return nomi;
    }();
    for (std::size_t i = 0; i < parti.size(); ++i) parti[i] = &Campo(Gen, accertamento[i]);
  } else {
    static constexpr std::array<C, n> impegno{C::fs_imp_sc, C::fs_imp_anno, C::fi_imp_num, C::fi_imp_prgcnt,
                                              C::fs_imp_annoc};
    for (std::size_t i = 0; i < parti.size(); ++i) parti[i] = &Campo(Gen, impegno[i]);
  }
  // School, year and competence year are texts, in capitals as the reads of the year give them.
  static constexpr bool testi[n]{true, true, false, false, true};
  std::optional<QString> chiave = letture_anno::Nome_Parti(parti.data(), testi, qsizetype(n));
  if (Tieni_Chiave_Record) Chiave_Record_Corrente = chiave;
  return chiave;
}

void QVBISTMA::Leggi_Lista_Dettaglio_Impegni(int& salta) {
  salta = 1;
  try {
    if (auto righe =
            Righe_Della_Corsa(letture_anno::Righe_Impegni(), &letture_anno::Impegni(), Chiave_Record())) {
      Det = std::move(*righe);
      if (!Det.eof()) salta = 0;
      return;
    }
    // In code order: project, then account, so that a commitment's lines always come the same way.
    Det = ambiente_.connessione().query(
        QStringLiteral(
            "SELECT * FROM tb_cnt_ipc WHERE fs_ipc_sc = ? AND fs_ipc_anno = ? AND fi_ipc_num = ? AND "
            "fi_ipc_prgcnt = ? AND fs_ipc_annoc = ? ORDER BY fs_ipc_aggr_id, fi_ipc_prgatt_id, "
            "fi_ipc_aggr, fi_ipc_voce, fi_ipc_svoce"),
        {Campo(Gen, C::fs_imp_sc), Campo(Gen, C::fs_imp_anno), Campo(Gen, C::fi_imp_num),
         Campo(Gen, C::fi_imp_prgcnt), Campo(Gen, C::fs_imp_annoc)});
    if (!Det.eof()) salta = 0;
  } catch (const platform::Errore& e) {
    if (e.numero() != platform::codici::NessunRecordCorrente)
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Lista_Dettaglio_Impegni"), e);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Lista_Dettaglio_Impegni"), e);
  }
}

void QVBISTMA::Filtra_Dettagli_Impegni(int& salta) {
  salta = 1;
  try {
    const int aggr = Intero_Campo(Det, C::fi_ipc_aggr);
    const int voce = Intero_Campo(Det, C::fi_ipc_voce);
    const int svoce = Intero_Campo(Det, C::fi_ipc_svoce);
    const QString progetto = Progetto_Sel.text();
    if (!progetto.isEmpty()) {
      const QString codice =
          progetto.left(std::max<qsizetype>(progetto.indexOf(QLatin1Char('-')) - 1, 0)).trimmed();
      if (Testo_Campo(Det, C::fs_ipc_aggr_id) != codice.left(1)) return;
      if (Intero_Campo(Det, C::fi_ipc_prgatt_id) != int(shell::Valore_Iniziale(codice.mid(2)))) return;
    }
    const QString conto = Aggregato_Sel.text();
    if (!conto.isEmpty()) {
      if (aggr != int(shell::Valore_Iniziale(conto.mid(0, 2)))) return;
      if (voce != int(shell::Valore_Iniziale(conto.mid(3, 2)))) return;
      const int sotto = int(shell::Valore_Iniziale(conto.mid(6, 3)));
      if (sotto != 0 && svoce != sotto) return;
    }
    const int valori[] = {aggr, voce, svoce};
    for (int i = 0; i < 3; ++i) {
      const double filtro = shell::Valore_Iniziale(Tp(i).text());
      if (filtro > 0 && valori[i] != int(filtro)) return;
    }
    salta = 0;
  } catch (const platform::Errore& e) {
    if (e.numero() != platform::codici::NessunRecordCorrente)
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Filtra_Dettagli_Impegni"), e);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Filtra_Dettagli_Impegni"), e);
  }
}

double QVBISTMA::Leggi_Variazione_A_Residui() {
  try {
    auto memoria =
        Righe_Della_Corsa(letture_anno::Variazioni_Impegni(), &letture_anno::Impegni(), Chiave_Record());
    // By amount, as the table's key gives them, so that the sum is always made the same way.
    platform::db::Recordset rs =
        memoria ? std::move(*memoria)
                : ambiente_.connessione().query(
                      QStringLiteral(
                          "SELECT * FROM tb_cnt_varimp WHERE fs_varimp_sc = ? AND fs_varimp_anno = ? AND "
                          "fi_varimp_num = ? AND fi_varimp_prgcnt = ? AND fs_varimp_annoc = ? ORDER BY "
                          "fdc_varimp_imp"),
                      {Campo(Gen, C::fs_imp_sc), Campo(Gen, C::fs_imp_anno), Campo(Gen, C::fi_imp_num),
                       Campo(Gen, C::fi_imp_prgcnt), Campo(Gen, C::fs_imp_annoc)});
    double somma = 0;
    for (; !rs.eof(); rs.moveNext()) somma += rs.value(QStringLiteral("fdc_varimp_imp")).toDouble();
    return somma;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Variazione_A_Residui"), e);
    return 0;
  }
}

// ---- Commitment lines -----------------------------------------------------------------------------

std::array<double, 2> QVBISTMA::RigaDiStampa_da_Impegni(QString& riga, double importo) {
  const QString nomeSub = QStringLiteral("RigaDiStampa_da_Impegni");
  namespace Tipo = output::Tipi_FormattaStringa;
  double importoImpegno = 0;
  double importoConto = 0;
  bool conImpegno = false;
  bool conConto = false;
  // Room for the texts of the parts of a cell made of several fields, each cell's used at once.
  std::array<std::array<char16_t, 24>, 3> cifreCella;
  std::array<QString, 3> riservaCella;
  for (const int codice : Codici_Area(Area_Principale)) {
    // The commitment's own columns (00 to 11) come out the same on each of its account rows.
    const bool delRecord = codice >= 0 && codice <= 11;
    if (delRecord && Celle_Impegno[std::size_t(codice)]) {
      riga += *Celle_Impegno[std::size_t(codice)];
      riga += Br;
      if (codice == 7) {
        importoImpegno = Importo_Impegno;
        conImpegno = true;
      }
      continue;
    }
    Cella c;
    bool fatta = true;
    try {
      const auto g = [this](const auto& colonna) { return Testo_Campo(Gen, colonna); };
      const auto d = [this](const auto& colonna) { return Testo_Campo(Det, colonna); };
      switch (codice) {
        case 0: c = {g(C::fi_imp_num), Tipo::Testo_Destra}; break;
        case 1: c = {g(C::fd_imp_data)}; break;
        case 2: c = {g(C::fs_imp_desc)}; break;
        case 3: c = {g(C::fs_imp_debcre)}; break;
        case 4: c = {g(QStringLiteral("fs_imp_del"))}; break;
        case 5: c = {g(QStringLiteral("fd_imp_del"))}; break;
        case 6: c = {g(QStringLiteral("fs_imp_orgd"))}; break;
        case 7:
          importoImpegno = Arrotonda_Importo(Campo(Gen, C::fdc_imp_imp).toDouble() + importo);
          conImpegno = true;
          c = {QString(), Tipo::Numero, importoImpegno};
          break;
        case 8: c = {g(C::fs_imp_annoc)}; break;
        case 9: c = {g(C::fi_imp_prgcnt), Tipo::Testo_Destra}; break;
        case 10: c = {g(C::fs_imp_stato)}; break;
        case 11: c = {g(C::fs_imp_impcont)}; break;
        case 12: {
          const QStringView progetto = Vista_Campo(Det, C::fs_ipc_aggr_id, cifreCella[0], riservaCella[0]);
          const QStringView attivita = Vista_Campo(Det, C::fi_ipc_prgatt_id, cifreCella[1], riservaCella[1]);
          c.valore.reserve(progetto.size() + attivita.size());
          c.valore += progetto;
          c.valore += attivita;
          break;
        }
        case 13:
          c = {Testo_Conto(Vista_Campo(Det, C::fi_ipc_aggr, cifreCella[0], riservaCella[0]),
                           Vista_Campo(Det, C::fi_ipc_voce, cifreCella[1], riservaCella[1]),
                           Vista_Campo(Det, C::fi_ipc_svoce, cifreCella[2], riservaCella[2]))};
          break;
        case 14: c = {d(C::fs_ipc_note)}; break;
        case 15:
          importoConto = Arrotonda_Importo(Campo(Det, C::fdc_ipc_imp).toDouble() + importo);
          conConto = true;
          c = {QString(), Tipo::Numero, importoConto};
          break;
        case 16: Leggi_Id_Creditore(*this, g(C::fs_imp_debcre), QStringLiteral("C"), c.valore, 0); break;
        case 17:
          Leggi_Id_Progetto(*this, d(C::fs_ipc_aggr_id), Intero_Campo(Det, C::fi_ipc_prgatt_id), 0, c.valore,
                            g(C::fs_imp_sc));
          break;
        case 18: {
          QString lato;
          Leggi_Id_Conto(*this, Intero_Campo(Det, C::fi_ipc_aggr), Intero_Campo(Det, C::fi_ipc_voce),
                         Intero_Campo(Det, C::fi_ipc_svoce), lato, c.valore, g(C::fs_imp_sc));
          break;
        }
        default: break;
      }
    } catch (const std::exception& e) {
      c = {};
      fatta = false;
      erroreCampo(ambiente_, codice, nomeSub, e);
    }
    const int larghezza =
        codice >= 0 && codice < Colonne_Area ? Arrays.Lunghezze.Lunghezze_Area_1[std::size_t(codice)] : 0;
    const qsizetype inizio = riga.size();
    if (c.importo)
      Aggiungi_Importo(riga, *c.importo, larghezza);
    else
      output::Aggiungi_Cella(ambiente_, riga, c.valore, c.tipo, larghezza);
    // Kept only when nothing could have gone wrong: the texts never fail their layout, and an amount
    // fails only when it is not a number.
    if (delRecord && fatta &&
        (c.importo ? std::isfinite(*c.importo)
                   : c.tipo == Tipo::Testo_Sinistra || c.tipo == Tipo::Testo_Destra)) {
      Celle_Impegno[std::size_t(codice)] = riga.mid(inizio);
      if (codice == 7) Importo_Impegno = importoImpegno;
    }
    riga += Br;
  }

  // The commitment's own columns stand on its first line only: the next lines of the same commitment
  // (school, year, number, progressive and competence year) show blanks there and leave its amount
  // out of the total.
  const QLatin1Char bar('|');
  if (!Chiave_Impegno) {
    // Made in one text: every part read first, as the reads of each give their errors.
    std::array<std::array<char16_t, 24>, 5> cifre;
    std::array<QString, 5> riserva;
    static constexpr std::array<C, 5> nomi{C::fs_imp_sc, C::fs_imp_anno, C::fi_imp_num, C::fi_imp_prgcnt,
                                           C::fs_imp_annoc};
    std::array<QStringView, 5> parti;
    qsizetype lunghezza = 4;
    for (std::size_t i = 0; i < parti.size(); ++i) {
      parti[i] = Vista_Campo(Gen, nomi[i], cifre[i], riserva[i]);
      lunghezza += parti[i].size();
    }
    QString chiave;
    chiave.reserve(lunghezza);
    for (std::size_t i = 0; i < parti.size(); ++i) {
      if (i > 0) chiave += bar;
      chiave += parti[i];
    }
    Chiave_Impegno = std::move(chiave);
  }
  const QString chiave = *Chiave_Impegno;
  const bool ripetuta = Ordina.value() == 0 && !ImpegnoPre.isEmpty() && chiave == ImpegnoPre;
  ImpegnoPre = chiave;
  std::array<double, 2> importi{};
  if (ripetuta) {
    for (const int codice : {0, 1, 2, 3, 7}) {
      const int posizione = Pos_Campi_Area_1[std::size_t(codice)];
      const int larghezza = Arrays.Lunghezze.Lunghezze_Area_1[std::size_t(codice)];
      if (posizione > 0 && larghezza > 0)
        riga.replace(posizione - 1, larghezza, QString(larghezza, QLatin1Char(' ')));
    }
  } else if (conImpegno) {
    importi[0] = importoImpegno;
  }
  if (conConto) importi[1] = importoConto;
  return importi;
}

// ---- The sorted output and the totals -------------------------------------------------------------

void QVBISTMA::Stampa_da_Ordinamento() {
  Cr = 0;
  ImpegnoPre.clear();
  RigaPre.clear();
  Totali.fill(0);
  for (auto& [chiave, righe] : Ord_Righe) {
    for (const Riga_Ordinata& r : righe) {
      // Each line in room of its own, made once for the whole line as when it was queued.
      QString riga;
      riga.reserve(std::max({Intestazione[5].size(), Intestazione[8].size(), r.riga.size()}) + 2);
      riga += r.riga;
      Stampa_Riga(riga);
      if (Riga_Sep.value() == 1) {
        Output_Riga(Intestazione[5]);
        --Cr;
      }
      for (std::size_t i = 0; i < 4; ++i) {
        Totali[i] += r.importi[i];
        Totali[i + 4] += r.importi[i];
      }
    }
    Stampa_Totali_Conto(chiave);
    for (std::size_t i = 4; i < 8; ++i) Totali[i] = 0;
  }
}

void QVBISTMA::Stampa_Totali() {
  if (St_Totali.value() == 0) return;
  const bool file = output::dispositivo(ambiente_).Tipo_Dispositivo == output::Dispositivo_File;
  --Cr;
  if (Cr < 0 && !file) {
    StampaIntestazione();
    --Cr;
  }
  Regola_Sopra_Totali();
  QString riga = Inizio_Riga();
  if (!Arrays.Campi_In_Stampa[0].isEmpty()) Totali_da_Impegni(riga, 0, QString());
  if (!Arrays.Campi_In_Stampa[Area_Ordini].isEmpty()) Totali_da_Mandati(riga, 2, QString());
  // The variation totals follow the row layout of the pass's own side.
  if (!Arrays.Campi_In_Stampa[2].isEmpty()) Totali_Da_Variazioni(riga, 0, QString(), Lato_Variazioni);
  Controlla_Lunghezza_Riga(riga);
  --Cr;
  if (Cr < 0 && !file) {
    StampaIntestazione();
    --Cr;
  }
  Output_Riga(riga);
  Output_Riga(Intestazione[5]);
  --Cr;
}

void QVBISTMA::Stampa_Totali_Conto(const QString& chiave) {
  if (St_Totali.value() == 0) return;
  const QString nomeSub = QStringLiteral("Stampa_Totali_Conto");
  const bool file = output::dispositivo(ambiente_).Tipo_Dispositivo == output::Dispositivo_File;
  passo(ambiente_, nomeSub, [&] {
    --Cr;
    if (Cr < 0 && !file) {
      StampaIntestazione();
      --Cr;
    }
  });
  passo(ambiente_, nomeSub, [&] { Regola_Sopra_Totali(); });
  QString riga = Inizio_Riga();
  passo(ambiente_, nomeSub, [&] {
    if (!Arrays.Campi_In_Stampa[0].isEmpty()) Totali_da_Impegni(riga, 4, chiave);
    if (!Arrays.Campi_In_Stampa[Area_Ordini].isEmpty()) Totali_da_Mandati(riga, 6, chiave);
    if (!Arrays.Campi_In_Stampa[2].isEmpty()) Totali_Da_Variazioni(riga, 4, chiave, Lato_Variazioni);
  });
  Controlla_Lunghezza_Riga(riga);
  passo(ambiente_, nomeSub, [&] {
    --Cr;
    if (Cr < 0 && !file) {
      StampaIntestazione();
      --Cr;
    }
  });
  passo(ambiente_, nomeSub, [&] {
    Output_Riga(riga);
    Output_Riga(Intestazione[5]);
    --Cr;
  });
}

void QVBISTMA::Regola_Sopra_Totali() {
  // Without separator lines the totals are ruled off from the lines above, unless a rule is the
  // line just written (the heading of a new page, the previous account's totals).
  if (Riga_Sep.value() == 0 && output::dispositivo(ambiente_).Ultima_Riga != Intestazione[5])
    Output_Riga(Intestazione[5]);
}

void QVBISTMA::Totali_da_Impegni(QString& riga, int base, const QString& chiave) {
  namespace Tipo = output::Tipi_FormattaStringa;
  const QString& codici = Arrays.Campi_In_Stampa[0];
  for (qsizetype p = 0; p + 1 < codici.size(); p += 2) {
    const int codice = codici.mid(p, 2).toInt();
    Cella c;
    if (codice == 2)
      c = {base == 0 ? QStringLiteral("TOTALE GENERALE") : QStringLiteral("TOTALE CONTO ") + chiave};
    else if (codice == 7)
      c = {importoConDueDecimali(Totali[std::size_t(base)]), Tipo::Numero};
    else if (codice == 15)
      c = {importoConDueDecimali(Totali[std::size_t(base + 1)]), Tipo::Numero};
    try {
      const int larghezza =
          codice >= 0 && codice < Colonne_Area ? Arrays.Lunghezze.Lunghezze_Area_1[std::size_t(codice)] : 0;
      riga += output::FormattaStringa(ambiente_, c.valore, c.tipo, larghezza) + Br;
    } catch (const std::exception& e) {
      erroreCampo(ambiente_, codice, QStringLiteral("Totali_da_Impegni"), e);
    }
  }
}

void QVBISTMA::Stampa_Fine_Pagina() {
  const QString riga = Inizio_Riga() + QStringLiteral("Data di Stampa:") + Data_Stampa.text() +
                       QStringLiteral(" -Tipo Stampa: ") +
                       (Stampa_Sel.listIndex() >= 0 ? Stampa_Sel.text() : QString());
  // Both lines keep to the width of the print: a longer one goes on as many lines as it takes.
  for (QString parte : output::Righe_Complete(ambiente_, riga, Br)) Stampa_Riga(parte);
  QString legenda = Inizio_Riga();
  if (Stampa_Variazioni == 1)
    legenda += QStringLiteral(
        "Rubrica: <Pr/A>=Prog./Attività <AgVoSot>=Aggreg./Voce/Sottovoce Tp=Tipo Variaz.:<C>=Con "
        "Delibera <F>=Da Fondo Ris. <E>=Entr.Finaliz.");
  else if (Test_E_U == Modo_Uscite)
    legenda +=
        QStringLiteral("Rubrica: <P>=PrgCnt <S>Stato Impegno:1=Annullato <T>=Tipo Impegno:1=Contemporaneo");
  else
    legenda += QStringLiteral(
        "Rubrica: <P>=PrgCnt <S>Stato Accertamento:1=Annullato <T>=Tipo Accertamento:1=Contemporaneo");
  for (QString parte : output::Righe_Complete(ambiente_, legenda, Br)) Stampa_Riga(parte);
}

}  // namespace prints::budget
