#include "inventory/maintenance/duplica_genera.h"

#include "inventory/maintenance/articoli.h"
#include "inventory/maintenance/ubicazioni.h"
#include "inventory/riv_brondal.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/chunked_transaction.h"
#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/forms/long_work.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "shell/date.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QScopeGuard>

#include <algorithm>
#include <limits>
#include <optional>

namespace inventory::manutenzione {

namespace {

// A row of origin: its values, found by the name of their field (the last of a name, exactly as
// written; no value for a name the read does not have) through the run's one index of the names.
struct Riga_Inventario {
  const QHash<QString, int>* posizioni = nullptr;
  QVariantList valori;

  int posizione(const QString& nome) const { return posizioni->value(nome, -1); }
  QVariant value(const QString& nome) const { return valore(posizione(nome)); }
  QVariant valore(int posizione) const { return posizione < 0 ? QVariant() : valori.at(posizione); }
};

const QString nomeSubDuplicaGenera = QStringLiteral("Duplica_Genera_Inventario");
const QString senzaDataCopia = QStringLiteral("00/00/0000");
constexpr double lirePerEuroCopia = 1936.27;

QDate dataDaTestoCopia(const QString& testo) {
  return platform::text::dateOfText(testo);
}

QString dataDiCopia(const QVariant& v) {
  return v.isNull() ? QString() : shell::Data_Da_Valore(v);
}

double numeroDiCopia(const QVariant& v) {
  return v.isNull() ? 0.0 : v.toDouble();
}

// The last number of an item: the end of its range (`fn_inv_numa`) when it is above its first one.
double fineDelBene(const QVariant& numero, const QVariant& numeroA) {
  const double primo = numero.toDouble();
  return numeroA.isNull() ? primo : std::max(primo, numeroA.toDouble());
}

// The highest number taken by the items of the destination whose range meets `da`..`a` (same load
// or unload), or nothing when the range is free. An item reaches into the range when its first
// number is in it, or when it is the last one that begins before it and its range goes past `da`.
std::optional<long> fineOccupata(platform::db::Connessione& c, const Selezioni_Copia& s, long da, long a,
                                 const QVariant& carScar) {
  std::optional<double> fine;
  const auto guarda = [&fine](platform::db::Recordset rs, double da) {
    for (; !rs.eof(); rs.moveNext()) {
      const double f = fineDelBene(rs.value(0), rs.value(1));
      if (f >= da) fine = std::max(fine.value_or(f), f);
    }
  };
  guarda(c.query(QStringLiteral("SELECT fn_inv_num, fn_inv_numa FROM tb_mag_inv WHERE fs_inv_sc = ? AND "
                                "fs_inv_quale = ? AND fs_inv_carscar = ? AND fn_inv_num BETWEEN ? AND ?"),
                 {s.scuole[1], s.inventari[1], carScar, qint64(da), qint64(a)}),
         double(da));
  guarda(c.query(QStringLiteral(
                     "SELECT fn_inv_num, fn_inv_numa FROM tb_mag_inv WHERE fs_inv_sc = ? AND "
                     "fs_inv_quale = ? AND fs_inv_carscar = ? AND fn_inv_num = (SELECT MAX(fn_inv_num) "
                     "FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = ? AND fs_inv_carscar = ? "
                     "AND fn_inv_num < ?)"),
                 {s.scuole[1], s.inventari[1], carScar, s.scuole[1], s.inventari[1], carScar, qint64(da)}),
         double(da));
  if (!fine) return std::nullopt;
  return long(std::min(*fine, double(std::numeric_limits<int>::max())));
}

// The category part of an entry of the category list: the text before its first "-".
QString categoriaDellaVoce(const QString& voce) {
  const qsizetype trattino = voce.indexOf(QLatin1Char('-'));
  return trattino < 0 ? voce : voce.left(trattino);
}

struct Rivalutazione_Bene {
  QString tipo;
  double valore = 0;
};

std::optional<Rivalutazione_Bene> leggiRivalutazioneBene(platform::db::Connessione& c,
                                                         const Riga_Inventario& r, const QString& dataRiv) {
  platform::db::Recordset rs = Apri_Riv_Brondal(
      c, {r.value(QStringLiteral("fs_inv_sc")).toString(), r.value(QStringLiteral("fs_inv_quale")).toString(),
          shell::RovesciaData(dataDiCopia(r.value(QStringLiteral("fd_inv_data")))),
          QString::number(r.value(QStringLiteral("fn_inv_num")).toLongLong()), dataRiv});
  if (rs.eof()) return std::nullopt;
  Rivalutazione_Bene b;
  b.tipo = rs.value(QStringLiteral("fs_riv_tipo_riv")).toString();
  b.valore = Numero_Riv_Brondal(rs.value(QStringLiteral("fn_riv_val_riv")).toString()).value_or(0.0);
  return b;
}

}  // namespace

QString Testo_Destinazione_Con_Beni(int beni) {
  return QStringLiteral("L'inventario di destinazione contiene già n.") + shell::Str(beni) +
         QStringLiteral(
             " beni, forse di una generazione precedente interrotta. I nuovi beni avranno i numeri "
             "successivi all'ultimo e si aggiungeranno a quelli già presenti.") +
         shell::ACapo + QStringLiteral("Prosegui ?");
}

QString Testo_Numeri_Esauriti() {
  return QStringLiteral("Numeri di inventario esauriti nell'inventario di destinazione");
}

void Duplica_Genera_Inventario(platform::Ambiente& ambiente, const Selezioni_Copia& s, long& Ultimo,
                               int& PrRiga) {
  PrRiga = 0;
  platform::db::Connessione& c = ambiente.connessione();
  const bool variante = s.genera && s.daRiv;
  const bool stessaScuola = s.scuole[0] == s.scuole[1];
  if (!s.genera) Ultimo = 0;
  long nuovo = Ultimo;

  // The items of origin, read whole before anything is written.
  QList<Riga_Inventario> origine;
  QHash<QString, int> posizioni;
  try {
    for (platform::db::Recordset rs =
             c.query(QStringLiteral("SELECT * FROM tb_mag_inv WHERE fs_inv_sc = ? AND "
                                    "fs_inv_quale = ? ORDER BY fn_inv_num, fs_inv_carscar"),
                     {s.scuole[0], s.inventari[0]});
         !rs.eof(); rs.moveNext()) {
      if (posizioni.isEmpty())
        for (int i = 0; i < rs.fieldCount(); ++i) posizioni.insert(rs.fieldName(i), i);
      Riga_Inventario r{&posizioni, {}};
      r.valori.reserve(rs.fieldCount());
      for (int i = 0; i < rs.fieldCount(); ++i) r.valori << rs.value(i);
      origine << std::move(r);
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nomeSubDuplicaGenera, e);
    return;
  }

  if (s.genera && s.destinazioneConBeni && !origine.isEmpty()) {
    int beni = 0;
    try {
      beni =
          c.query(QStringLiteral("SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = ?"),
                  {s.scuole[1], s.inventari[1]})
              .value(0)
              .toInt();
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, nomeSubDuplicaGenera, e);
      return;
    }
    if (beni > 0 && !s.destinazioneConBeni(beni)) return;
  }

  // The destination's counter as the open chunk read it.
  long contatore = 0;
  // Inside a chunk that holds the write lock (SQLite): a number no item of the destination reaches
  // (the end of the range of the last item), whatever its type, so that a range above it is known
  // free without asking.
  std::optional<double> massimo;
  const auto leggiMassimo = [&] {
    massimo.reset();
    if (c.backend() != platform::db::Backend::Sqlite || !c.inTransaction()) return;
    try {
      const platform::db::Recordset rs = c.query(
          QStringLiteral("SELECT MAX(fn_inv_num) FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = ?"),
          {s.scuole[1], s.inventari[1]});
      const QVariant m = rs.eof() ? QVariant() : rs.value(0);
      switch (m.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double: {
          double fine = m.toDouble();
          for (platform::db::Recordset ultimi = c.query(
                   QStringLiteral("SELECT fn_inv_num, fn_inv_numa FROM tb_mag_inv WHERE fs_inv_sc = ? AND "
                                  "fs_inv_quale = ? AND fn_inv_num = ?"),
                   {s.scuole[1], s.inventari[1], m});
               !ultimi.eof(); ultimi.moveNext())
            fine = std::max(fine, fineDelBene(ultimi.value(0), ultimi.value(1)));
          massimo = fine;
          break;
        }
        // A text among the numbers: each number is asked.
        default:
          if (m.isNull()) massimo = -std::numeric_limits<double>::infinity();
          break;
      }
    } catch (const std::exception&) {
      // Each number is asked, and its read tells the error.
    }
  };
  // The end of the destination's items that the range `da`..`a` would meet, or nothing when it is free.
  const auto occupata = [&](long da, long a, const QVariant& carScar) -> std::optional<long> {
    if (massimo && double(da) > *massimo) return std::nullopt;
    return fineOccupata(c, s, da, a, carScar);
  };
  const auto nonTrattato = [&s](long numero) {
    if (s.nonTrattato) s.nonTrattato(numero);
  };
  std::optional<platform::db::ChunkedTransaction> lotto;
  // Whatever ends the run (the person stopping it, a lock given up, an error), what it has stored is
  // what the chunks committed: the open one is undone.
  const auto conta = qScopeGuard([&] { PrRiga = lotto ? lotto->stored() : 0; });
  lotto.emplace(c, platform::db::ChunkHooks{[&] {
                                              leggiMassimo();
                                              if (!s.leggiContatore || !s.genera) return;
                                              contatore = s.leggiContatore();
                                              nuovo = std::max(nuovo, contatore);
                                              Ultimo = std::max(Ultimo, contatore);
                                            },
                                            [&] {
                                              if (!s.scriviContatore) return;
                                              if (s.genera) {
                                                s.scriviContatore(std::max(contatore, Ultimo));
                                              } else if (Ultimo > 0 && s.leggiContatore) {
                                                s.scriviContatore(std::max(s.leggiContatore(), Ultimo));
                                              }
                                            },
                                            {}});

  // The position of each column the loop reads, by the address of its name: found once for the run.
  QHash<const char*, int> colonne;
  for (const Riga_Inventario& r : origine) {
    // "Interrompi": the run ends with the items treated so far, all of them stored.
    if (platform::long_work::stopRequested(ambiente.host())) break;
    const auto v = [&r, &colonne](const char* colonna) {
      auto it = colonne.constFind(colonna);
      if (it == colonne.cend()) it = colonne.insert(colonna, r.posizione(QString::fromLatin1(colonna)));
      return r.valore(*it);
    };
    const long numero = long(v("fn_inv_num").toLongLong());
    const QVariant carScar = v("fs_inv_carscar");
    const QVariant importoOrigine = v("fn_inv_imp");
    const double importoBene = numeroDiCopia(importoOrigine);
    const long pezzi = std::max(1L, long(numeroDiCopia(v("fn_inv_qua"))));

    // The filters.
    std::optional<Rivalutazione_Bene> rivalutazione;
    try {
      if (s.daN + s.adN != 0 && (numero < s.daN || numero > s.adN)) continue;
      if (variante) {
        rivalutazione = leggiRivalutazioneBene(c, r, shell::RovesciaData(s.dataStampa));
        if (!rivalutazione && importoBene != 0) continue;
      }
      if (!s.categoria.isEmpty()) {
        const std::optional<Articolo> articolo =
            Leggi_Articolo(c, s.scuole[0], long(v("fn_inv_art_id").toLongLong()));
        if (!articolo) continue;
        if (articolo->value(QStringLiteral("fs_art_cat_id")).toString() != categoriaDellaVoce(s.categoria))
          continue;
      }
      if (s.genera &&
          (v("fs_inv_sc_sn").toString() == QLatin1String("S") || carScar.toString() == QLatin1String("U")))
        continue;
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, nomeSubDuplicaGenera, e);
      nonTrattato(numero);
      continue;
    }

    // Dates and amounts.
    const bool casoRivalutazione = variante && importoBene != 0 && rivalutazione.has_value();
    QString dataOrigine;
    QVariant nuovaData;
    double importo = 0;
    double valoreAttuale = 0;
    try {
      if (casoRivalutazione) {
        dataOrigine = dataDiCopia(v("fd_inv_data"));
        nuovaData = rivalutazione->tipo == QLatin1String("N") ? v("fd_inv_data")
                                                              : QVariant(dataDaTestoCopia(s.dataStampa));
        importo = valoreAttuale = rivalutazione->valore;
      } else {
        if (!v("fd_inv_data").isNull()) {
          dataOrigine = dataDiCopia(v("fd_inv_data"));
          nuovaData =
              s.dataStampa == senzaDataCopia ? v("fd_inv_data") : QVariant(dataDaTestoCopia(s.dataStampa));
        } else if (s.dataStampa != senzaDataCopia) {
          nuovaData = dataDaTestoCopia(s.dataStampa);
        }
        importo = importoBene;
        valoreAttuale = numeroDiCopia(v("fn_inv_valatt"));
      }
      if (s.filtroValore) {
        QString riferimento = dataOrigine;
        if (!s.filtroValore(numero, riferimento, importoBene, v("fn_inv_iva"))) continue;
      }
      // From lire into euro, for an item whose new date is after 2001.
      if (s.genera && s.dataStampa != senzaDataCopia && !s.daRiv && !dataOrigine.isEmpty() &&
          shell::RovesciaData(dataOrigine) <= QLatin1String("20011231") &&
          shell::RovesciaData(s.dataStampa) > QLatin1String("20011231")) {
        if (importo > 0) importo = shell::Arrotonda_Due_Decimali(importo / lirePerEuroCopia);
        if (valoreAttuale > 0)
          valoreAttuale = shell::Arrotonda_Due_Decimali(valoreAttuale / lirePerEuroCopia);
      }
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, nomeSubDuplicaGenera, e);
      nonTrattato(numero);
      continue;
    }

    // The number in the destination.
    long numeroNuovo = numero;
    try {
      if (s.genera) {
        bool esauriti = false;
        // The first free range of the item's pieces above the numbers given.
        for (;;) {
          if (nuovo >= long(std::numeric_limits<int>::max())) {
            esauriti = true;
            break;
          }
          const long da = nuovo + 1;
          const long a = long(std::min<qint64>(qint64(da) + pezzi - 1, std::numeric_limits<int>::max()));
          const std::optional<long> fine = occupata(da, a, carScar);
          if (!fine) break;
          nuovo = std::max(da, *fine);
        }
        if (esauriti) {
          ambiente.host().messageBox(Testo_Numeri_Esauriti(), platform::mb::Information, s.titolo);
          break;
        }
        numeroNuovo = nuovo + 1;
      } else if (const long fine = std::max(
                     long(fineDelBene(qint64(numero), v("fn_inv_numa"))),
                     long(std::min<qint64>(qint64(numero) + pezzi - 1, std::numeric_limits<int>::max())));
                 occupata(numero, fine, carScar)) {
        // Its numbers, or some of them, are already given in the destination: copied, they would be
        // given twice. It counts for the chunk all the same, which else could stay open (and hold
        // the lock) over a long row of such items.
        nonTrattato(numero);
        lotto->itemDone(false);
        continue;
      }
    } catch (const std::exception& e) {
      // The destination cannot be read: the run ends.
      shell::Mostra_Errore_Sub(ambiente, nomeSubDuplicaGenera, e);
      nonTrattato(numero);
      break;
    }
    if (s.pannello)
      s.pannello(QStringLiteral(" Articolo in esame: ") + QString::number(numero) + QStringLiteral(" - ") +
                 v("fs_inv_desc").toString());

    bool memorizzato = false;
    try {
      // An item copied within its school, its origin left as it is, has one write: its INSERT. Inside
      // a chunk that holds SQLite's write lock a statement that fails is undone by the engine alone,
      // leaving the chunk's transaction as it was, so the item needs no savepoint of its own (it
      // would only journal the item's pages a second time). Any other item has one.
      const bool unaScrittura = stessaScuola && !s.scaricaBeni && lotto->holdsChunks() &&
                                c.backend() == platform::db::Backend::Sqlite && c.inTransaction();
      std::optional<platform::db::TransactionScope> bene;
      if (!unaScrittura) bene.emplace(c);
      long articolo = long(v("fn_inv_art_id").toLongLong());
      QVariant ubicazione = v("fi_inv_rep_id");
      if (!stessaScuola) {
        if (!v("fn_inv_art_id").isNull())
          articolo = Articolo_Su_Destinazione(c, s.scuole[0], s.scuole[1], articolo);
        if (!ubicazione.isNull()) {
          Consegna_Ubicazione consegna;
          int id = ubicazione.toInt();
          QString descrizione;
          Leggi_Id_Rep_Ubicazioni(c, 2, {s.scuole[0], s.testiScuole[0]}, id, descrizione, consegna);
          if (s.testiScuole[0] != s.testiScuole[1]) descrizione = descrizione.toUpper();
          id = ubicazione.toInt();
          Leggi_Id_Rep_Ubicazioni(c, 3, {s.scuole[1], s.testiScuole[1]}, id, descrizione, consegna);
          if (id != 0) ubicazione = id;
        }
      }
      QVariant numeroFinale = v("fn_inv_numa");
      if (s.genera) {
        if (qint64(numeroNuovo) + pezzi - 1 > std::numeric_limits<int>::max()) {
          ambiente.host().messageBox(Testo_Numeri_Esauriti(), platform::mb::Information, s.titolo);
          break;
        }
        numeroFinale = qint64(numeroNuovo + pezzi - 1);
      }
      QVariant descrizione = v("fs_inv_desc");
      QVariant condizione = v("fs_inv_cond");
      if (variante) {
        const double iva = numeroDiCopia(v("fn_inv_iva"));
        const double conIva = importoBene + (iva != 0 ? importoBene * iva / 100 : 0.0);
        const QString testa = QStringLiteral("Inv.Origine:") + v("fs_inv_quale").toString() +
                              QStringLiteral(". Valore:") + platform::text::valueToText(conIva) +
                              QStringLiteral(". Data:") + dataDiCopia(v("fd_inv_data"));
        if (descrizione.isNull())
          descrizione = testa;
        else if (!descrizione.toString().contains(QLatin1String("Inv.Origine:")))
          descrizione = testa + QLatin1Char('-') + descrizione.toString();
        const bool tieneCondizione = importoBene != 0 && rivalutazione &&
                                     rivalutazione->tipo == QLatin1String("N") && !condizione.isNull();
        if (!tieneCondizione) condizione = QStringLiteral("U");
      }
      const QVariant annota =
          v("fs_inv_annota").isNull() ? QVariant() : QVariant(v("fs_inv_annota").toString().trimmed());
      const QVariant nprec = s.genera ? QVariant(QString::number(numero)) : v("fs_inv_nprec");
      const QVariant fornitore = stessaScuola ? v("fs_inv_fornit_id") : QVariant();
      const double ivaNuova = variante ? 0.0 : numeroDiCopia(v("fn_inv_iva"));
      c.execute(
          QStringLiteral(
              "INSERT INTO tb_mag_inv (fs_inv_sc, fs_inv_quale, fn_inv_num, fn_inv_art_id, fd_inv_data, "
              "fs_inv_carscar, fs_inv_bis, fs_inv_nprec, fs_inv_desc, fs_inv_annota, fs_inv_cond, "
              "fs_inv_car_anno, "
              "fi_inv_car_num, fi_inv_rep_id, fs_inv_fornit_id, fi_inv_tbriv_id, fn_inv_qua, fs_inv_sc_sn, "
              "Fs_inv_cods_id, fs_inv_sc_mot, fi_inv_sc_dest_id, Fs_inv_delib_Anno, fi_inv_delib_num, "
              "fs_inv_delib_bis, fs_inv_sc_dpr_num, fd_inv_sc_dpr_data, fs_inv_caus_cod, fn_inv_numa, "
              "fn_inv_imp, "
              "fn_inv_valatt, fn_inv_iva) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
              "?, ?, ?, "
              "?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          {s.scuole[1],
           s.inventari[1],
           qint64(numeroNuovo),
           v("fn_inv_art_id").isNull() ? QVariant() : QVariant(qint64(articolo)),
           nuovaData,
           carScar,
           v("fs_inv_bis"),
           nprec,
           descrizione,
           annota,
           condizione,
           v("fs_inv_car_anno"),
           v("fi_inv_car_num"),
           ubicazione,
           fornitore,
           v("fi_inv_tbriv_id"),
           v("fn_inv_qua"),
           v("fs_inv_sc_sn"),
           v("Fs_inv_cods_id"),
           v("fs_inv_sc_mot"),
           v("fi_inv_sc_dest_id"),
           v("Fs_inv_delib_Anno"),
           v("fi_inv_delib_num"),
           v("fs_inv_delib_bis"),
           v("fs_inv_sc_dpr_num"),
           v("fd_inv_sc_dpr_data"),
           v("fs_inv_caus_cod"),
           numeroFinale,
           importo,
           valoreAttuale,
           ivaNuova});
      // Kept even if the item is undone: a number thought taken is only asked about.
      if (massimo) massimo = std::max(*massimo, fineDelBene(qint64(numeroNuovo), numeroFinale));
      if (s.scaricaBeni) {
        const QVariantList riga = {s.scuole[0], qint64(numero), s.inventari[0]};
        c.execute(
            QStringLiteral("UPDATE tb_mag_inv SET fs_inv_sc_sn = 'S' WHERE fs_inv_sc = ? AND fn_inv_num = ? "
                           "AND fs_inv_quale = ? AND fs_inv_sc_sn = 'N'"),
            riga);
        c.execute(
            QStringLiteral("UPDATE tb_mag_inv SET fs_inv_desc = ? WHERE fs_inv_sc = ? AND fn_inv_num = ? AND "
                           "fs_inv_quale = ? AND fs_inv_sc_sn = 'S'"),
            QVariantList{v("fs_inv_desc").toString() + QStringLiteral(" -Passato a Inv.") + s.inventari[1] +
                         QStringLiteral(" con N.ro:") + QString::number(numeroNuovo)} +
                riga);
        if (variante)
          c.execute(
              QStringLiteral("UPDATE tb_mag_inv SET fn_inv_valatt = ? WHERE fs_inv_sc = ? AND fn_inv_num = ? "
                             "AND fs_inv_quale = ? AND fs_inv_sc_sn = 'S'"),
              QVariantList{importo} + riga);
      }
      if (bene) bene->commit();
      memorizzato = true;
      if (s.genera) {
        nuovo = long(numeroFinale.toLongLong());
        Ultimo = nuovo;
      } else {
        // The whole range of an item of several pieces is in use, not its first number alone.
        Ultimo = std::max(Ultimo, std::max(numero, long(numeroFinale.toLongLong())));
      }
    } catch (const std::exception& e) {
      // The item is rolled back whole; the next one takes its number.
      shell::Mostra_Errore_Sub(ambiente, nomeSubDuplicaGenera, e);
      nonTrattato(numero);
    }
    lotto->itemDone(memorizzato);
  }
  lotto->commit();
}

void Rimuovi_Inventario(platform::Ambiente& ambiente, const QString& scuola, const QString& inventario,
                        int& PrRiga) {
  PrRiga = 0;
  try {
    ambiente.connessione().execute(
        QStringLiteral("DELETE FROM tb_mag_inv WHERE fs_inv_sc = ? AND fs_inv_quale = ?"),
        {scuola, inventario});
    PrRiga = 1;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Rimuovi_Inventario"), e);
  }
}

}  // namespace inventory::manutenzione
