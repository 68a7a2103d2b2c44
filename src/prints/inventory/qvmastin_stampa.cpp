// The run of an inventory print: the heading and pages, the record loop with its filters and its
// two corrections, the item lines with their lookups, the category summary and the closing line.

#include "inventory/liste_inventario.h"
#include "output/dispositivo.h"
#include "output/formatta.h"
#include "output/impaginazione.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/chunked_transaction.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/text/value.h"
#include "prints/inventory/query_beni.h"
#include "prints/inventory/qvmastin.h"
#include "shell/date.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <vector>

namespace prints::inventory {

using ::inventory::Riga_Categoria;
using ::inventory::Testo_Ubicazione;
using ::inventory::Valore_Bene;

namespace {

long numeroDi(const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  return errore != nullptr ? errore->numero() : shell::Errore_Interno;
}

QString descrizioneDi(const std::exception& e) {
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  return errore != nullptr ? errore->descrizione() : QString::fromUtf8(e.what());
}

void erroreCampo(platform::Ambiente& ambiente, int codice, const QString& nomeSub, const std::exception& e) {
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(codice) +
                                 QStringLiteral(" della Sub ") + nomeSub +
                                 QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") +
                                 shell::ACapo + shell::Str(numeroDi(e)) + QStringLiteral("-") +
                                 descrizioneDi(e),
                             platform::mb::Critical);
}

// The date of a stored value as "dd/mm/yyyy"; Null gives "".
QString dataDi(const QVariant& valore) {
  return valore.isNull() ? QString() : shell::Data_Da_Valore(valore);
}

// The columns a line reads: those of Record_Inventario in its order, then the school.
enum Colonna_Bene : int {
  Col_Quale,
  Col_Num,
  Col_Numa,
  Col_Carscar,
  Col_Sc_Sn,
  Col_Data,
  Col_Car_Anno,
  Col_Car_Num,
  Col_Nprec,
  Col_Desc,
  Col_Rep_Id,
  Col_Annota,
  Col_Art_Id,
  Col_Iva,
  Col_Fornit_Id,
  Col_Caus_Cod,
  Col_Tbriv_Id,
  Col_Cond,
  Col_Qua,
  Col_Imp,
  Col_Valatt,
  Col_Sc_Mot,
  Col_Sc,
  Numero_Colonne_Bene
};

const std::array<QString, Numero_Colonne_Bene>& nomiColonne() {
  static const std::array<QString, Numero_Colonne_Bene> nomi = {
      QStringLiteral("fs_inv_quale"),     QStringLiteral("fn_inv_num"),
      QStringLiteral("fn_inv_numa"),      QStringLiteral("fs_inv_carscar"),
      QStringLiteral("fs_inv_sc_sn"),     QStringLiteral("fd_inv_data"),
      QStringLiteral("fs_inv_car_anno"),  QStringLiteral("fi_inv_car_num"),
      QStringLiteral("fs_inv_nprec"),     QStringLiteral("fs_inv_desc"),
      QStringLiteral("fi_inv_rep_id"),    QStringLiteral("fs_inv_annota"),
      QStringLiteral("fn_inv_art_id"),    QStringLiteral("fn_inv_iva"),
      QStringLiteral("fs_inv_fornit_id"), QStringLiteral("fs_inv_caus_cod"),
      QStringLiteral("fi_inv_tbriv_id"),  QStringLiteral("fs_inv_cond"),
      QStringLiteral("fn_inv_qua"),       QStringLiteral("fn_inv_imp"),
      QStringLiteral("fn_inv_valatt"),    QStringLiteral("fs_inv_sc_mot"),
      QStringLiteral("fs_inv_sc")};
  return nomi;
}

}  // namespace

Posizioni_Bene::Posizioni_Bene(const platform::db::Recordset& rs) {
  for (const QString& nome : nomiColonne()) posizioni_.push_back(rs.fieldIndex(nome));
}

int Posizioni_Bene::campo(int colonna) const {
  return colonna >= 0 && std::size_t(colonna) < posizioni_.size() ? posizioni_[std::size_t(colonna)] : -1;
}

QVariant Posizioni_Bene::valore(const platform::db::Recordset& rs, int colonna) const {
  return riferimento(rs, colonna);
}

const QVariant& Posizioni_Bene::riferimento(const platform::db::Recordset& rs, int colonna) const {
  const int campo = this->campo(colonna);
  if (campo < 0) throw platform::Errore(platform::codici::ElementoNonTrovato);
  // Read in place: the same value and errors as value(campo), without its copy.
  return rs.valueAt(campo);
}

namespace {

Record_Inventario recordDa(const platform::db::Recordset& rs, const Posizioni_Bene& posizioni) {
  Record_Inventario r;
  QVariant* campi[] = {&r.fs_inv_quale,    &r.fn_inv_num,   &r.fn_inv_numa,      &r.fs_inv_carscar,
                       &r.fs_inv_sc_sn,    &r.fd_inv_data,  &r.fs_inv_car_anno,  &r.fi_inv_car_num,
                       &r.fs_inv_nprec,    &r.fs_inv_desc,  &r.fi_inv_rep_id,    &r.fs_inv_annota,
                       &r.fn_inv_art_id,   &r.fn_inv_iva,   &r.fs_inv_fornit_id, &r.fs_inv_caus_cod,
                       &r.fi_inv_tbriv_id, &r.fs_inv_cond,  &r.fn_inv_qua,       &r.fn_inv_imp,
                       &r.fn_inv_valatt,   &r.fs_inv_sc_mot};
  static_assert(std::size(campi) == Col_Sc);
  for (int i = 0; i < Col_Sc; ++i) *campi[i] = posizioni.riferimento(rs, i);
  return r;
}

// The records of one kind ("E" load, "U" discharge) of the run's school and inventory, by item
// number, read by one query the first time a line asks for one instead of one query a line. An item
// whose rows the run has changed is read from the database again each time.
struct Registrazioni_Inventario_Corsa {
  struct Del_Tipo {
    QString scuola;
    QString inventario;
    bool lette = false;
    bool valide = false;  // false: every line reads its own record
    QHash<qlonglong, Record_Inventario> righe;
  };
  std::map<QString, Del_Tipo> tipi;
  QSet<qlonglong> cambiati;
};

// The locations a run has read, by school and number: the answers the memory of the run keeps (every
// one, found or not), found again without making the memory's key for every line.
struct Ubicazioni_Inventario_Corsa {
  QHash<QString, QHash<int, output::Lettura_Codice>> perScuola;
};

}  // namespace

// ---- Heading and pages --------------------------------------------------------------------------

void QVMASTIN::PreparaIntestazione() {
  auto& r = Righe_Intestazione;
  const output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  r.fill(QString());
  const QString inizio = d.Tipo_Dispositivo == output::Dispositivo_Stampante ? Br : QString();
  r[5] = inizio;
  r[6] = inizio;
  Tipi_Colonne.clear();
  for (const int codice : Campi_Della_Riga_Beni().codici) {
    if (codice < 0 || codice >= Numero_Campi_Beni)
      throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
    const int w = std::max(Lunghezze_Area_1[std::size_t(codice)], 0);
    r[5] += QString(w, QLatin1Char('-')) + Br;
    r[6] += (Titolo_Campo_Bene(codice) + QString(w, QLatin1Char(' '))).left(w) + Br;
    Tipi_Colonne.append(Tipo_Campo_Bene(codice));
  }
  if (r[5].isEmpty() || r[5] == QLatin1String("|") || dstampa(2).value()) return;

  const int larghezza = output::Imposta_Larghezza_Colonne(ambiente_, r, Br);
  const shell::Globali& g = shell::globali(ambiente_);
  QString scuola;
  if (!Scuola_Sel(0).text().isEmpty())
    Leggi_Id_Scuola_Istituto(Scuola_Sel(0).text().left(4), scuola);
  else
    scuola = g.Cod_Mec_Scuola + QStringLiteral(" - Cod.Fisc.") + g.Cod_Fis_Scuola;
  output::Righe_Scuola(r, larghezza, scuola);

  QString& r4 = r[4];
  r4 = QStringLiteral("Stampa Inventario");
  r4 += Anno_Sel.text() == QLatin1String("9999") ? QStringLiteral(" Anno: Tutti")
                                                 : QStringLiteral(" Anno: ") + Anno_Sel.text();
  switch (Tp_sce.listIndex()) {
    case 0: r4 += QStringLiteral(" Tutti i Beni"); break;
    case 1: r4 += QStringLiteral(" Solo Beni In Carico"); break;
    case 2: r4 += QStringLiteral(" Solo Beni Scaricati"); break;
    default: r4 += QStringLiteral(" Passati Altro Inv."); break;
  }
  if (!Da_N.text().isEmpty()) r4 += QStringLiteral(" Dal N.ro: ") + Da_N.text();
  if (!Ad_N.text().isEmpty()) r4 += QStringLiteral(" Al N.ro: ") + Ad_N.text();
  if (!Inv_Sel(0).text().isEmpty()) r4 += QStringLiteral(" Inventario:") + Inv_Sel(0).text();
  if (!Cat_Sel.text().isEmpty()) r4 += QStringLiteral(" Categoria:") + Cat_Sel.text();
  if (!Ubicazione_Sel.text().isEmpty()) r4 += QStringLiteral(" Ubicazione:") + Ubicazione_Sel.text();
}

void QVMASTIN::StampaIntestazione() {
  ++npag;
  output::Numera_Foglio(Righe_Intestazione[2], npag);
  Cr = output::Inizia_Pagina(ambiente_, Righe_Intestazione, Primst, Br);
}

void QVMASTIN::Stampa_Riga(QString& riga) {
  Controlla_Lunghezza_Riga(riga);
  --Cr;
  if (Cr < 0) {
    if (!dstampa(2).value()) {
      StampaIntestazione();
      --Cr;
    } else {
      // On a file only its being below 0 matters: the titles go before the first line.
      Cr = -1;
      if (Primst == 0) {
        Primst = 1;
        npag = 1;
        Output_Riga(Righe_Intestazione[6]);
      }
    }
  }
  Output_Riga(riga);
}

void QVMASTIN::Controlla_Lunghezza_Riga(QString& riga) {
  if (dstampa(2).value()) return;
  try {
    output::Completa_Riga(ambiente_, riga, Br);
  } catch (const std::exception& e) {
    host().messageBox(QStringLiteral("Si è verificato un errore nella Sub") +
                          QStringLiteral("Controlla_Lunghezza_Riga") +
                          QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") + shell::ACapo +
                          shell::Str(numeroDi(e)) + QStringLiteral("-") + descrizioneDi(e),
                      platform::mb::Critical);
  }
}

void QVMASTIN::Output_Riga(const QString& riga) {
  if (Br == QLatin1String("\t") && riga == Righe_Intestazione[5]) return;
  output::Scrive_Riga_Dispositivo(ambiente_, Br, riga);
}

void QVMASTIN::Stampa_Fine_Pagina() {
  QString riga =
      output::dispositivo(ambiente_).Tipo_Dispositivo == output::Dispositivo_Stampante ? Br : QString();
  riga += QStringLiteral("Data di Stampa:") + Data_Stampa.text() + QStringLiteral(" -Tipo Stampa: ") +
          Stampa_Sel.text();
  Stampa_Riga(riga);
}

void QVMASTIN::Stampa_Riepilogo(QString& riga) {
  if (!St_Riepilogo.isTicked()) return;
  const QString br =
      output::dispositivo(ambiente_).Tipo_Dispositivo == output::Dispositivo_Stampante ? Br : QString();
  const QString tratteggio = QStringLiteral(
      "----------------------------------------|--------|-----------|--------|-----------|--------|----------"
      "-|");
  const auto celle = [this](const std::array<double, 6>& v) {
    QString testo;
    for (int k = 0; k < 6; ++k) {
      const bool quantita = k % 2 == 0;
      testo += output::FormattaStringa(ambiente_, platform::text::valueToText(v[std::size_t(k)]),
                                       quantita ? output::Tipi_FormattaStringa::Testo_Destra
                                                : output::Tipi_FormattaStringa::Numero,
                                       quantita ? 8 : 11) +
               Br;
    }
    return testo;
  };
  bool testata = false;
  for (int a = 1; a <= 10; ++a) {
    double somma = 0;
    for (int s = 1; s <= 2; ++s)
      for (int b = 1; b <= 20; ++b) somma += double(Totali.quantita(a, s, b)) + Totali.valore(a, s, b);
    if (somma == 0) continue;
    std::array<double, 6> totale{};
    riga = QStringLiteral("Inventario : ") +
           (a - 1 < Inv_Sel(0).listCount() ? Inv_Sel(0).list(a - 1) : QString());
    Stampa_Riga(riga);
    for (int b = 1; b <= 20; ++b) {
      if (Totali.valore(a, 1, b) + Totali.valore(a, 2, b) == 0) continue;
      if (!testata) {
        testata = true;
        for (const QString& t : {QStringLiteral("-----------C A T E G O R I A------------|-----C A R I C "
                                                "O----|----S C A R I C O---|-----T O T A L E----|"),
                                 QStringLiteral("                                        |Quantità|V a l o r "
                                                "e|Quantità|V a l o r e|Quantità|V a l o r e|"),
                                 tratteggio}) {
          riga = br + t;
          Stampa_Riga(riga);
        }
      }
      const std::array<double, 6> v = {double(Totali.quantita(a, 1, b)),
                                       Totali.valore(a, 1, b),
                                       double(Totali.quantita(a, 2, b)),
                                       Totali.valore(a, 2, b),
                                       double(Totali.quantita(a, 1, b) + Totali.quantita(a, 2, b)),
                                       Totali.valore(a, 1, b) + Totali.valore(a, 2, b)};
      for (std::size_t k = 0; k < 6; ++k) totale[k] += v[k];
      const QString categoria = b < Cat_Sel.listCount() ? Cat_Sel.list(b) : QString();
      riga = br + (categoria + QString(40, QLatin1Char(' '))).left(40) + Br + celle(v);
      Stampa_Riga(riga);
    }
    riga = br + tratteggio;
    Stampa_Riga(riga);
    riga = br + QStringLiteral("TOTALE INVENTARIO").rightJustified(40) + Br + celle(totale);
    Stampa_Riga(riga);
    riga = br + tratteggio;
    Stampa_Riga(riga);
  }
}

void QVMASTIN::Leggi_Id_Scuola_Istituto(const QString& id, QString& Descr) {
  ::inventory::Leggi_Id_Scuola_Istituto(ambiente_, id, Descr);
}

void QVMASTIN::Chiudi_dispositivo() {
  const bool completa = output::Chiudi_Disp_Stampa(ambiente_, Br);
  if (completa && N_Copie == Copie_Richieste && PrRiga > 0 && (dstampa(0).value() || dstampa(2).value())) {
    host().beep();
    host().messageBox(output::Testo_Fine_Elaborazione(ambiente_), platform::mb::Information, caption());
  }
}

// ---- The record loop ----------------------------------------------------------------------------

Record_Inventario QVMASTIN::Record_Corrente() const {
  return recordDa(Gen, Posizioni_Gen);
}

void QVMASTIN::EsaminaRecord() {
  const output::Stato_Dispositivo& d = output::dispositivo(ambiente_);
  const QString nomeSub = QStringLiteral("EsaminaRecord");
  const auto passo = [this, &nomeSub](const std::function<void()>& azione) {
    try {
      azione();
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
    }
  };
  const QString inizio = d.Tipo_Dispositivo == output::Dispositivo_Stampante ? Br : QString();
  PrRiga = 0;
  Primst = 0;
  Cr = 0;
  Totali.azzera();
  // The code tables are read once per run; tb_mag_inv, which the run writes, never through it.
  output::Memo_Letture::Corsa memoDellaCorsa(ambiente_);

  const int indiceUbicazione = Ubicazione_Sel.listIndex();
  Cod_Ubicaz = indiceUbicazione > 0 && indiceUbicazione < idUbicazioni_.size()
                   ? idUbicazioni_.at(indiceUbicazione)
                   : std::nullopt;
  // The filter's choices are read again at the run's first record, whatever the last run left.
  Scelte_Della_Corsa.reset();
  struct Fine_Corsa {
    std::optional<Scelte_Beni>& scelte;
    ~Fine_Corsa() { scelte.reset(); }
  } fineCorsa{Scelte_Della_Corsa};
  const Stato_Scelto stato = Stato();
  const bool ripristina = stato == Stato_Scelto::Passati && Ripristina.isTicked();
  const QString segno = Segno.text().trimmed();
  // The items printed without a VAT value, which is set to 0 once the print has read them all.
  QList<QVariantList> senzaIvaDaScrivere;
  try {
    const Query_Beni q =
        Componi_Query_Beni(Scuola_Sel(0).text().left(4), Inv_Sel(0).text().left(2), Cod_Ubicaz,
                           Numero_Casella(Da_N.text()), Numero_Casella(Ad_N.text()), Lettera_Stato(stato));
    Gen = Leggi_Beni(ambiente_.connessione(), q);
    Posizioni_Gen = Posizioni_Bene(Gen);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
    return;
  }
  Righe_Categorie.clear();
  for (int i = 0; i < Cat_Sel.listCount(); ++i) Righe_Categorie << Cat_Sel.list(i);
  const int righe = Gen.recordCount();
  int lette = 0;
  while (!Gen.eof()) {
    if (++lette % 50 == 0) {
      host().progress(lette, righe);
      host().doEvents();
    }
    int salta = 0;
    Filtra_Beni(salta);
    if (salta == 0 && !segno.isEmpty()) {
      QString data = dataDi(Gen.value(QStringLiteral("fd_inv_data")));
      Filtra_Beni_x_Valore(salta, long(Gen.value(QStringLiteral("fn_inv_num")).toLongLong()), data,
                           Gen.value(QStringLiteral("fn_inv_imp")).toDouble(),
                           Gen.value(QStringLiteral("fn_inv_iva")));
    }
    if (salta == 1) {
      passo([this] { Gen.moveNext(); });
      continue;
    }
    if (Pilota.isTicked()) {
      const int risposta = host().messageBox(
          QStringLiteral("Vuoi stampare l'articolo ") +
              shell::Str(Gen.value(QStringLiteral("fn_inv_num")).toLongLong()) + QStringLiteral(" - ") +
              Gen.text(QStringLiteral("fs_inv_desc")) + QStringLiteral(" ?"),
          platform::mb::YesNoCancel, QStringLiteral("Stampa Pilotata"));
      if (risposta == platform::mb::Cancel) break;
      if (risposta == platform::mb::No) {
        passo([this] { Gen.moveNext(); });
        continue;
      }
    }
    ++PrRiga;
    QString riga = inizio;
    if (!Campi_In_Stampa[0].isEmpty()) {
      // Made in one text, the columns at the places found once for the read.
      const QString numero =
          platform::text::valueToText(Gen.valueAt(Posizioni_Gen.campo(Col_Num), nomiColonne()[Col_Num]));
      const QString descrizione =
          platform::text::valueToText(Gen.valueAt(Posizioni_Gen.campo(Col_Desc), nomiColonne()[Col_Desc]));
      const QLatin1String articolo(" Articolo in esame: ");
      QString didascalia;
      didascalia.reserve(articolo.size() + numero.size() + 3 + descrizione.size());
      didascalia += articolo;
      didascalia += numero;
      didascalia += QLatin1String(" - ");
      didascalia += descrizione;
      pannello.setCaption(didascalia);
      passo([&] { RigaDiStampa_da_Beni(riga); });
    }
    passo([&] { Stampa_Riga(riga); });
    if (Riga_Sep.isTicked()) {
      passo([this] { Output_Riga(Righe_Intestazione[5]); });
      --Cr;
    }
    const QVariant sc = Posizioni_Gen.valore(Gen, Col_Sc);
    const QVariant num = Posizioni_Gen.valore(Gen, Col_Num);
    const QVariant quale = Posizioni_Gen.valore(Gen, Col_Quale);
    const bool senzaIva = Posizioni_Gen.valore(Gen, Col_Iva).isNull();
    if (senzaIva || ripristina) {
      if (auto* corsa = output::memo_letture(ambiente_).dellaCorsa<Registrazioni_Inventario_Corsa>())
        corsa->cambiati.insert(num.toLongLong());
    }
    if (senzaIva) senzaIvaDaScrivere.push_back({0.0, sc, num, quale});
    if (ripristina) {
      // The flag and the description of one item change together or not at all.
      try {
        platform::db::TransactionScope ripristino(ambiente_.connessione());
        ambiente_.connessione().execute(
            QStringLiteral(
                "UPDATE tb_mag_inv SET fs_inv_sc_sn = ? WHERE fs_inv_sc = ? AND fn_inv_num = ? AND "
                "fs_inv_quale = ? AND fs_inv_sc_sn = ?"),
            {QStringLiteral("N"), sc, num, quale, QStringLiteral("S")});
        const QString descrizione = Gen.text(QStringLiteral("fs_inv_desc"));
        const qsizetype p = descrizione.indexOf(QStringLiteral("-Passato a Inv."));
        if (p >= 0)
          ambiente_.connessione().execute(
              QStringLiteral(
                  "UPDATE tb_mag_inv SET fs_inv_desc = ? WHERE fs_inv_sc = ? AND fn_inv_num = ? AND "
                  "fs_inv_quale = ? AND fs_inv_sc_sn = ?"),
              {descrizione.left(p), sc, num, quale, QStringLiteral("N")});
        ripristino.commit();
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
      }
    }
    passo([this] { Gen.moveNext(); });
  }
  if (righe > 0) host().progress(righe, righe);
  Gen.close();
  Scrivi_Iva_Mancante(senzaIvaDaScrivere);
  if (PrRiga == 0 || dstampa(2).value()) return;
  if (!Riga_Sep.isTicked()) {
    passo([this] { Output_Riga(Righe_Intestazione[5]); });
    --Cr;
  }
  QString riga;
  passo([&] { Stampa_Riepilogo(riga); });
  passo([this] { Stampa_Fine_Pagina(); });
}

void QVMASTIN::Scrivi_Iva_Mancante(const QList<QVariantList>& beni) {
  if (beni.isEmpty()) return;
  platform::db::Connessione& c = ambiente_.connessione();
  // In chunks of one transaction each, not one commit per item; what a chunk that cannot be
  // committed held is written at the next print. The print goes on all the same. A chunk ends by
  // its time alone, not after so many items: the rates of a few thousand items are written in a
  // few milliseconds, and each commit waits for the disk (much longer while it is busy with other
  // writes), which is what such a print would otherwise spend most on.
  try {
    platform::db::ChunkedTransaction lotto(c, {},
                                           {.items = std::numeric_limits<int>::max(), .milliseconds = 1000});
    platform::db::Comando aggiorna = c.prepare(
        QStringLiteral("UPDATE tb_mag_inv SET fn_inv_iva = ? WHERE fs_inv_sc = ? AND fn_inv_num = ? AND "
                       "fs_inv_quale = ?"));
    // One item's failed write undoes only that item's: SQLite (directly or behind ODBC) undoes a
    // failed statement by itself, and elsewhere a savepoint of its own keeps the chunk going (a host
    // may end the whole transaction at a failed statement).
    const bool daSolo = c.isSqliteEngine();
    const auto scriviUno = [&](const QVariantList& bene) {
      try {
        if (daSolo) {
          aggiorna.execute(bene);
        } else {
          platform::db::TransactionScope uno(c);
          aggiorna.execute(bene);
          uno.commit();
        }
      } catch (const std::exception& e) {
        shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
      }
    };
    if (!daSolo) {
      for (const QVariantList& bene : beni) {
        scriviUno(bene);
        lotto.itemDone();
      }
      lotto.commit();
      return;
    }
    // On SQLite the items of one rate, school and inventory go in together, up to kPerIstruzione in
    // one statement: a statement for each item costs about as much again as the item's write. The
    // order of these writes changes nothing, and a print of several schools or inventories lists
    // their items mixed, by number. A statement that fails is written again item by item (SQLite has
    // undone it, or left the rows it reached at the same rate), so that each failure is told for its
    // own item and the others are written.
    constexpr qsizetype kPerIstruzione = 100;
    // One statement for every group: a smaller group gives its last number again, and a number given
    // twice still sets its rows once.
    platform::db::Comando insieme;
    const auto scriviInsieme = [&](const QList<qsizetype>& voci) {
      bool scritti = false;
      if (voci.size() > 1) {
        try {
          if (!insieme.isValid()) {
            insieme = c.prepare(QStringLiteral("UPDATE tb_mag_inv SET fn_inv_iva = ? WHERE fs_inv_sc = ? AND "
                                               "fs_inv_quale = ? AND fn_inv_num IN (?") +
                                QStringLiteral(", ?").repeated(kPerIstruzione - 1) + QLatin1Char(')'));
          }
          const QVariantList& primo = beni[voci.first()];
          QVariantList valori{primo[0], primo[1], primo[3]};
          valori.reserve(3 + kPerIstruzione);
          for (const qsizetype v : voci) valori << beni[v][2];
          while (valori.size() < 3 + kPerIstruzione) valori << beni[voci.last()][2];
          insieme.execute(valori);
          scritti = true;
        } catch (const std::exception&) {
        }
      }
      if (!scritti)
        for (const qsizetype v : voci) scriviUno(beni[v]);
      for (qsizetype i = 0; i < voci.size(); ++i) lotto.itemDone();
    };
    // Items share a statement only when their rate, school and inventory are the same values of the
    // same kinds: the statement then compares each item as its own statement would.
    const auto stessi = [](const QVariant& x, const QVariant& y) {
      return x.typeId() == y.typeId() && x.isNull() == y.isNull() && x == y;
    };
    const auto stessoGruppo = [&](const QVariantList& x, const QVariantList& y) {
      return stessi(x[0], y[0]) && stessi(x[1], y[1]) && stessi(x[3], y[3]);
    };
    // The items of each group, in the print's order; a print has a few groups.
    std::vector<QList<qsizetype>> gruppi;
    for (qsizetype i = 0; i < beni.size(); ++i) {
      auto g = std::find_if(gruppi.begin(), gruppi.end(), [&](const QList<qsizetype>& voci) {
        return stessoGruppo(beni[voci.first()], beni[i]);
      });
      if (g == gruppi.end()) g = gruppi.insert(gruppi.end(), QList<qsizetype>());
      g->append(i);
      if (g->size() == kPerIstruzione) {
        scriviInsieme(*g);
        gruppi.erase(g);
      }
    }
    for (const QList<qsizetype>& voci : gruppi) scriviInsieme(voci);
    lotto.commit();
  } catch (const platform::db::DatabaseInUse&) {
    // The person gave up at another workstation's lock: the values are written at a later print.
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("EsaminaRecord"), e);
  }
}

void QVMASTIN::Filtra_Beni(int& Salta) {
  Salta = 0;
  try {
    // The choices are those the run's query was made with: taken once for the run's records.
    if (!Scelte_Della_Corsa) Scelte_Della_Corsa = Scelte_Correnti();
    const Scelte_Beni& scelte = *Scelte_Della_Corsa;

    Bene_In_Esame bene;
    const auto v = [this](int colonna) -> const QVariant& { return Posizioni_Gen.riferimento(Gen, colonna); };
    bene.fs_inv_sc = v(Col_Sc);
    bene.fs_inv_quale = v(Col_Quale);
    bene.fn_inv_num = v(Col_Num);
    bene.fs_inv_carscar = v(Col_Carscar);
    bene.fs_inv_sc_sn = v(Col_Sc_Sn);
    bene.fd_inv_data = dataDi(v(Col_Data));
    bene.fs_inv_car_anno = v(Col_Car_Anno);
    if (bene.fs_inv_car_anno.isNull()) bene.fs_inv_car_anno = QVariant(QString());
    bene.fi_inv_rep_id = v(Col_Rep_Id);
    const long numero = long(bene.fn_inv_num.toLongLong());
    // Each lookup is handed over only where the filter can ask for it (the tests that call them).
    if (!scelte.categoria.isEmpty())
      bene.categoriaArticolo = [this, articolo = v(Col_Art_Id)]() -> std::optional<QString> {
        if (articolo.isNull()) return std::nullopt;
        int salta = 0;
        QString cat;
        Leggi_Id_Articolo_Su_Origine(1, salta, long(articolo.toLongLong()), cat);
        if (salta == 1) return std::nullopt;
        return cat;
      };
    if (scelte.stato == Stato_Scelto::Passati)
      bene.haScarico = [this, numero] {
        int salta = 0;
        QString s;
        Leggi_Id_Inventario(0, salta, numero, QStringLiteral("U"), s);
        return salta == 0;
      };
    if (scelte.filtroAnnoSuData && scelte.stato == Stato_Scelto::Scaricati)
      bene.dataScarico = [this, numero]() -> std::optional<QString> {
        int salta = 0;
        QString s;
        Leggi_Id_Inventario(21, salta, numero, QStringLiteral("U"), s);
        if (salta == 1) return std::nullopt;
        return s;
      };
    if (Bene_Escluso(scelte, bene)) Salta = 1;
  } catch (const platform::Errore& e) {
    Salta = 1;
    if (e.numero() != platform::codici::NessunRecordCorrente)
      shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Filtra_Beni"), e);
  } catch (const std::exception& e) {
    Salta = 1;
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Filtra_Beni"), e);
  }
}

Scelte_Beni QVMASTIN::Scelte_Correnti() {
  Scelte_Beni scelte;
  scelte.scuola = Scuola_Sel(0).text().left(4);
  scelte.inventario = Inv_Sel(0).text().left(2);
  const QString categoria = Cat_Sel.text();
  scelte.categoria = categoria.left(
      categoria.indexOf(QLatin1Char('-')) < 0 ? categoria.size() : categoria.indexOf(QLatin1Char('-')));
  scelte.daN = Numero_Casella(Da_N.text());
  scelte.adN = Numero_Casella(Ad_N.text());
  scelte.anno = Anno_Sel.text();
  scelte.stato = Stato();
  scelte.ubicazione = Cod_Ubicaz;
  scelte.filtroAnnoSuData = Filtro_Anno_Su_Data_Attivo(Filtro_Anno_Su_Data);
  return scelte;
}

void QVMASTIN::Filtra_Beni_x_Valore(int& Salta, long Num_Inv, QString& Dt_Rif, double Importo,
                                    const QVariant& iva) {
  Salta = 0;
  try {
    const std::optional<double> riferimento = Costo_Di_Riferimento(Costo.text());
    if (!riferimento) {
      Salta = 1;
      return;
    }
    const auto dataCarico = [this, Num_Inv]() -> std::optional<QString> {
      int salta = 0;
      QString s;
      Leggi_Id_Inventario(2, salta, Num_Inv, QStringLiteral("E"), s);
      if (salta == 1) return std::nullopt;
      return s;
    };
    if (Bene_Escluso_Per_Valore(Stato(), Segno.text().trimmed(), *riferimento, Importo, Dt_Rif, iva,
                                dataCarico))
      Salta = 1;
  } catch (const std::exception& e) {
    Salta = 1;
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Filtra_Beni_X_Valore"), e);
  }
}

// ---- Lines --------------------------------------------------------------------------------------

const QVMASTIN::Campi_Riga_Beni& QVMASTIN::Campi_Della_Riga_Beni() {
  const QString& campi = Campi_In_Stampa[0];
  if (Campi_Beni_Letti.letti && Campi_Beni_Letti.testo == campi) return Campi_Beni_Letti;
  Campi_Riga_Beni letti;
  letti.testo = campi;
  letti.letti = true;
  for (qsizetype p = 0; p + 1 < campi.size(); p += 2) {
    const QString coppia = campi.mid(p, 2);
    letti.codici.push_back(int(shell::Valore_Iniziale(coppia)));
    if (coppia[0].isDigit() && coppia[1].isDigit() && coppia[0].unicode() < 128 && coppia[1].unicode() < 128)
      letti.usati[std::size_t((coppia[0].unicode() - u'0') * 10 + (coppia[1].unicode() - u'0'))] = true;
  }
  Campi_Beni_Letti = std::move(letti);
  return Campi_Beni_Letti;
}

void QVMASTIN::RigaDiStampa_da_Beni(QString& riga) {
  const QString nomeSub = QStringLiteral("RigaDiStampa_da_Beni");
  const Record_Inventario r = Record_Corrente();
  const Stato_Scelto stato = Stato();
  const Campi_Riga_Beni& campi = Campi_Della_Riga_Beni();
  const auto usa = [&campi](int codice) {
    return codice >= 0 && codice < int(campi.usati.size()) && campi.usati[std::size_t(codice)];
  };
  const long numero = long(r.fn_inv_num.toLongLong());
  Letture_Bene l;
  QString categoria;
  try {
    if (!r.fn_inv_art_id.isNull()) {
      // The category and, for column 9, the description, from one look-up of the article.
      int salta = 0;
      ::inventory::Leggi_Articolo_Su_Origine(ambiente_, Cod_Scuola[0], long(r.fn_inv_art_id.toLongLong()),
                                             salta, categoria, usa(9) ? &l.descrizioneArticolo : nullptr);
      if (salta == 1) categoria.clear();
    }
    if (stato == Stato_Scelto::Scaricati) l.carico = Leggi_Record_Inventario(numero, QStringLiteral("E"));
    if (stato == Stato_Scelto::Tutti && (usa(21) || usa(22) || usa(23)))
      l.scarico = Leggi_Record_Inventario(numero, QStringLiteral("U"));
    if (usa(5) && !r.fi_inv_rep_id.isNull() && !r.fi_inv_rep_id.toString().trimmed().isEmpty())
      Leggi_Id_Rep_Ubicazioni(1, 0, r.fi_inv_rep_id.toInt(), l.ubicazione);
    if (usa(6) && !categoria.isEmpty()) Leggi_Id_Categorie(categoria, l.categoria);
    if (usa(13) && !r.fs_inv_fornit_id.isNull() && !r.fs_inv_fornit_id.toString().isEmpty())
      Leggi_Id_Fornitore(r.fs_inv_fornit_id.toString(), l.fornitore);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, nomeSub, e);
  }
  const Valore_Bene valore = Valore_Del_Bene(stato, r, l);
  // The line is as wide as the dashes under the titles: made in place, without growing on the way.
  riga.reserve(riga.size() + Righe_Intestazione[5].size() + 2);
  for (const int codice : campi.codici) {
    if (codice < 0 || codice >= Numero_Campi_Beni) {
      erroreCampo(ambiente_, codice, nomeSub, platform::Errore(platform::codici::IndiceFuoriIntervallo));
      continue;
    }
    const Cella cella = [&]() -> Cella {
      try {
        return Cella_Bene(codice, stato, r, l, PrRiga, valore);
      } catch (const std::exception& e) {
        if (numeroDi(e) != platform::codici::TipoNonCorrispondente)
          erroreCampo(ambiente_, codice, nomeSub, e);
        return {numeroDi(e) == platform::codici::TipoNonCorrispondente ? QStringLiteral("0") : QString(), 0};
      }
    }();
    output::Aggiungi_Cella(ambiente_, riga, cella.valore, cella.tipo, Lunghezze_Area_1[std::size_t(codice)]);
    riga += Br;
  }
  const double quantita = r.fn_inv_qua.isNull() ? 0.0 : r.fn_inv_qua.toDouble();
  if (!Totali.aggiungi(r.fs_inv_quale.toString(), r.fs_inv_sc_sn.toString(),
                       Riga_Categoria(Righe_Categorie, categoria), quantita, valore.Val_T))
    erroreCampo(ambiente_, 0, nomeSub, platform::Errore(platform::codici::IndiceFuoriIntervallo));
}

// ---- Lookups ------------------------------------------------------------------------------------

std::optional<Record_Inventario> QVMASTIN::Leggi_Record_Inventario(long Id_Num, const QString& Car_Scar) {
  auto* corsa = output::memo_letture(ambiente_).dellaCorsa<Registrazioni_Inventario_Corsa>();
  if (corsa != nullptr && !corsa->cambiati.contains(qlonglong(Id_Num))) {
    Registrazioni_Inventario_Corsa::Del_Tipo& tipo = corsa->tipi[Car_Scar];
    if (!tipo.lette || tipo.scuola != Cod_Scuola[0] || tipo.inventario != Cod_Inventario[0]) {
      tipo = {Cod_Scuola[0], Cod_Inventario[0], true, false, {}};
      try {
        platform::db::Recordset rs = ambiente_.connessione().query(
            QStringLiteral(
                "SELECT * FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = ? AND fs_inv_carscar = ?"),
            {Cod_Scuola[0], Cod_Inventario[0], Car_Scar});
        tipo.valide = true;
        const Posizioni_Bene posizioni(rs);
        for (; !rs.eof(); rs.moveNext()) {
          const QVariant numero = posizioni.valore(rs, Col_Num);
          // A number not stored as a whole number is left to the item's own query to compare.
          if (numero.typeId() != QMetaType::LongLong && numero.typeId() != QMetaType::Int) {
            tipo.valide = false;
            tipo.righe.clear();
            break;
          }
          tipo.righe.insert(numero.toLongLong(), recordDa(rs, posizioni));
        }
      } catch (const std::exception&) {
        // Each line's own query meets the error and shows it.
        tipo.valide = false;
        tipo.righe.clear();
      }
    }
    if (tipo.valide) {
      const auto it = tipo.righe.constFind(qlonglong(Id_Num));
      if (it == tipo.righe.constEnd()) return std::nullopt;
      return it.value();
    }
  }
  try {
    platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral(
            "SELECT * FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = ? AND fn_inv_num = ? AND "
            "fs_inv_carscar = ?"),
        {Cod_Scuola[0], Cod_Inventario[0], qlonglong(Id_Num), Car_Scar});
    if (rs.eof()) return std::nullopt;
    return recordDa(rs, Posizioni_Bene(rs));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Inventario"), e);
    return std::nullopt;
  }
}

void QVMASTIN::Leggi_Id_Inventario(int Tp, int& Salta, long Id_Num, const QString& Car_Scar,
                                   QString& Stringa) {
  Salta = 0;
  try {
    platform::db::Recordset rs = ambiente_.connessione().query(
        QStringLiteral(
            "SELECT * FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = ? AND fn_inv_num = ? AND "
            "fs_inv_carscar = ?"),
        {Cod_Scuola[0], Cod_Inventario[0], qlonglong(Id_Num), Car_Scar});
    if (rs.eof()) {
      Salta = 1;
      return;
    }
    const char* colonna = nullptr;
    switch (Tp) {
      case 0: colonna = "fn_inv_num"; break;
      case 2:
      case 21: colonna = "fd_inv_data"; break;
      case 10: colonna = "fs_inv_car_anno"; break;
      case 13: colonna = "fs_inv_fornit_id"; break;
      case 14:
      case 23: colonna = "fs_inv_caus_cod"; break;
      case 19: colonna = "fn_inv_imp"; break;
      case 20: colonna = "fn_inv_valatt"; break;
      case 22: colonna = "fs_inv_sc_mot"; break;
      default: break;
    }
    if (colonna == nullptr) {
      Stringa = rs.text(QStringLiteral("fs_inv_carscar"));
      return;
    }
    const QVariant valore = rs.value(QString::fromLatin1(colonna));
    // A Null field gives an empty text, never the record's kind.
    if (valore.isNull())
      Stringa.clear();
    else if (Tp == 2 || Tp == 21)
      Stringa = dataDi(valore);
    else
      Stringa = rs.text(QString::fromLatin1(colonna));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Inventario"), e);
  }
}

void QVMASTIN::Leggi_Id_Articolo_Su_Origine(int Tp, int& Salta, long Id_Num, QString& Cat_Id) {
  ::inventory::Leggi_Id_Articolo_Su_Origine(ambiente_, Cod_Scuola[0], Tp, Salta, Id_Num, Cat_Id);
}

void QVMASTIN::Leggi_Id_Rep_Ubicazioni(int Tp, int Sc, int id, QString& Descr) {
  if (Tp != 1) return;
  try {
    const QString& scuola = Cod_Scuola[std::size_t(Sc == 1 ? 1 : 0)];
    output::Memo_Letture& memo = output::memo_letture(ambiente_);
    auto* corsa = memo.dellaCorsa<Ubicazioni_Inventario_Corsa>();
    QHash<int, output::Lettura_Codice>* lette = corsa != nullptr ? &corsa->perScuola[scuola] : nullptr;
    const auto trovata =
        lette != nullptr ? lette->constFind(id) : QHash<int, output::Lettura_Codice>::const_iterator();
    // A location met before in the run is answered where the run keeps it, without a copy.
    output::Lettura_Codice letta;
    const output::Lettura_Codice* trovato = nullptr;
    if (lette != nullptr && trovata != lette->constEnd()) {
      trovato = &*trovata;
    } else {
      letta = memo.leggi(ambiente_.connessione(), QStringLiteral("tb_mag_rep"),
                         {QStringLiteral("fs_rep_sc"), QStringLiteral("fi_rep_id")},
                         {scuola, QString::number(id)}, {QStringLiteral("fs_rep_desc")}, true, true);
      trovato = &letta;
      if (lette != nullptr) lette->insert(id, letta);
    }
    const output::Lettura_Codice& l = *trovato;
    // A location the school lacks prints an empty cell; the print creates none.
    // A complete read found its row: only an incomplete one is asked for its error.
    if (!l.completa() && l.numeroErrore(0) == platform::codici::NessunRecordCorrente) {
      Descr.clear();
      return;
    }
    Descr = Testo_Ubicazione(id, l.testo(0));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Rep_Ubicazioni"), e);
  }
}

void QVMASTIN::Leggi_Id_Fornitore(const QString& id, QString& Descr) {
  try {
    const output::Lettura_Codice l = output::memo_letture(ambiente_).leggi(
        ambiente_.connessione(), QStringLiteral("tb_mag_fornit"),
        {QStringLiteral("fs_fornit_tipo"), QStringLiteral("fs_fornit_id")}, {QStringLiteral("C"), id},
        {QStringLiteral("fs_fornit_ragsoc")}, true, true);
    if (l.numeroErrore(0) == platform::codici::NessunRecordCorrente) return;
    Descr = l.testo(0);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Fornitore"), e);
  }
}

void QVMASTIN::Leggi_Id_Categorie(const QString& id, QString& Descr) {
  try {
    const output::Lettura_Codice l = output::memo_letture(ambiente_).leggi(
        ambiente_.connessione(), QStringLiteral("tb_mag_cat"),
        {QStringLiteral("fs_cat_sc"), QStringLiteral("fs_cat_tipo"), QStringLiteral("fs_cat_id")},
        {Cod_Scuola[0], QStringLiteral("I"), id},
        {QStringLiteral("fs_cat_id"), QStringLiteral("fs_cat_desc")}, true, true);
    if (l.numeroErrore(0) == platform::codici::NessunRecordCorrente) return;
    Descr = l.testo(0) + QStringLiteral("-") + l.testo(1);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Leggi_Id_Categorie"), e);
  }
}

}  // namespace prints::inventory
